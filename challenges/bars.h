#pragma once

// The two experiments a challenge can use, and their three bars.

#include <array>
#include <string_view>

#include "model/srgb.h"

namespace challenges {

enum class Experiment { lights, inks };

// The bars of an experiment in the window's order: the red, green and blue lights (0..255), or
// the cyan, yellow and magenta inks (0..100).
using Bars = std::array<int, 3>;

// The highest value of each of the experiment's bars.
int barMaximum(Experiment experiment);

// What the experiment shows for the bars: the seen colour of the lights, or the colour of the
// bucket's mixture. Values outside a bar's range are held at its ends.
model::Rgb colourOf(Experiment experiment, const Bars& bars);

// "con las luces", "con las tintas".
std::string_view withWhat(Experiment experiment);

}  // namespace challenges
