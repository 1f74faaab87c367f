#pragma once

#include <algorithm>
#include <array>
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

// Device pixels back to twips, to the nearest twip: what the desktop reports in its own pixels.
inline int toTwips(int pixels, double scale) {
    return static_cast<int>(pixels * kTwipsPerPixel / scale + 0.5);
}

// A length given in pixels of the design, such as a line's width or a border, at `scale`: never
// less than one device pixel, so that a thin line never vanishes.
inline int designPixels(double pixels, double scale) {
    return std::max(1, static_cast<int>(std::floor(pixels * scale + 0.5)));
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

// The box of a drawing operation between two corners given in either order. It covers its far
// edges too: one pixel of the design beyond them, as the desktop's drawing does.
inline PixelRect boxBetween(double x1, double y1, double x2, double y2, double scale) {
    const int left = toDevice(std::min(x1, x2), scale), right = toDevice(std::max(x1, x2), scale);
    const int top = toDevice(std::min(y1, y2), scale), bottom = toDevice(std::max(y1, y2), scale);
    const int edge = designPixels(1, scale);
    return {left, top, right - left + edge, bottom - top + edge};
}

// The four sides of a border `thickness` device pixels wide just inside `box`, top, bottom, left
// and right: an outline box's, a bordered label's, a shape's. A box thinner than the border is
// filled whole.
inline std::array<PixelRect, 4> borderSides(const PixelRect& box, int thickness) {
    const int t = std::min({thickness, box.width, box.height});
    return {{{box.x, box.y, box.width, t},
             {box.x, box.y + box.height - t, box.width, t},
             {box.x, box.y, t, box.height},
             {box.x + box.width - t, box.y, t, box.height}}};
}

}  // namespace forms
