#pragma once

#include <cmath>

#include "forms/control.h"

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

// Twips to device pixels at `scale` device pixels to a pixel of the design (1 on a plain screen at
// 100 %), rounded to the nearest pixel, halves upwards. Every edge of every control and drawing
// goes through this one mapping, so edges that meet in twips meet in pixels at any scale.
inline int toDevice(double twips, double scale) {
    return static_cast<int>(std::floor(twips * scale / kTwipsPerPixel + 0.5));
}

inline int toPixels(double twips) {
    return toDevice(twips, 1);
}

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A rectangle by its mapped edges: its width is the distance of its mapped sides, not its width
// mapped on its own, which could leave a gap or an overlap against a neighbour.
inline PixelRect toDevice(const Rect& r, double scale) {
    const int left = toDevice(r.left, scale), top = toDevice(r.top, scale);
    return {left, top, toDevice(r.left + r.width, scale) - left,
            toDevice(r.top + r.height, scale) - top};
}

inline PixelRect toPixels(const Rect& r) {
    return toDevice(r, 1);
}

}  // namespace forms
