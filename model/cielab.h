#pragma once

// CIELAB of the screen's colours: the sRGB primaries of IEC 61966-2-1 and their D65 white.

#include "model/srgb.h"

namespace model {

struct Lab {
    double l = 0.0;  // lightness L*, 0 for black and 100 for white
    double a = 0.0;  // a*: green (negative) to red
    double b = 0.0;  // b*: blue (negative) to yellow
};

Lab toLab(const LinearRgb& light);
Lab toLab(Rgb colour);

}  // namespace model
