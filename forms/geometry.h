#pragma once

#include <algorithm>
#include <cstdlib>

#include "forms/controls.h"
#include "forms/pixels.h"

namespace forms {

// The band of device pixels a line covers at `scale`. The window's lines run across or down: a
// band of the line's width centred on the line as a pen of that width would be, the odd pixel below
// or to the right, from its first end up to, not including, its last, as a flat cap does. Any
// other line covers the box between its ends.
inline PixelRect lineBand(const Line& line, double scale) {
    const int x1 = toDevice(line.from().x, scale), y1 = toDevice(line.from().y, scale);
    const int x2 = toDevice(line.to().x, scale), y2 = toDevice(line.to().y, scale);
    const int w = designPixels(line.pixelWidth(), scale);
    if (y1 == y2) return {std::min(x1, x2), y1 - w / 2, std::abs(x2 - x1), w};
    if (x1 == x2) return {x1 - w / 2, std::min(y1, y2), w, std::abs(y2 - y1)};
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

}  // namespace forms
