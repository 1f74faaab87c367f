#pragma once

// The CIEDE2000 colour difference (Sharma, Wu and Dalal, 2005), with kL = kC = kH = 1: about 1
// is the least difference most people see side by side.

#include "model/cielab.h"
#include "model/srgb.h"

namespace model {

double ciede2000(const Lab& first, const Lab& second);

// Between two colours of the screen, through CIELAB.
double colourDifference(Rgb first, Rgb second);

}  // namespace model
