#pragma once

#include <cmath>

#include "forms/control.h"

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

// Twips to device-independent pixels, rounded to the nearest pixel, halves upwards. Every control
// and every drawing operation uses this one mapping, so edges that meet in twips meet in pixels.
inline int toPixels(double twips) {
    return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5));
}

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline PixelRect toPixels(const Rect& r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

}  // namespace forms
