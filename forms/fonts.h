#pragma once

#include <algorithm>
#include <cmath>

#include "forms/control.h"

namespace forms {

// The window's own font, for the text on its surface and for a control without one of its own.
inline Font windowFont() {
    return {"MS Sans Serif", 8.25, false};
}

// A font's size in pixels of the design: its points at 96 dots per inch, to the nearest pixel, so
// that text keeps its size against the controls; 0 points is the window font's size.
inline int pointsToPixels(double points) {
    if (points <= 0) points = windowFont().points;
    return static_cast<int>(points * 96 / 72 + 0.5);
}

// The font's size in device pixels at `scale`: its size in the design, scaled, never below one.
inline int fontPixels(const Font& font, double scale) {
    return std::max(1, static_cast<int>(std::floor(pointsToPixels(font.points) * scale + 0.5)));
}

}  // namespace forms
