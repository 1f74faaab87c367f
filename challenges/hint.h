#pragma once

// Hints that name one bar at a time: "más rojo", "menos tinta cian".

#include <string_view>

#include "challenges/bars.h"
#include "model/srgb.h"

namespace challenges {

struct Hint {
    enum class Kind {
        none,  // no bar alone brings the colour nearer
        more,  // raise the bar
        less,  // lower it
    };
    Kind kind = Kind::none;
    int bar = 0;  // 0..2, in the window's order of the experiment's bars

    friend bool operator==(const Hint&, const Hint&) = default;
};

// The bar whose change brings the distance to the target down the most. Each bar is tried at
// every one of its values with the other two held (256 values for a light, 101 for an ink), so
// the hint is the best move of one bar, however far; a tie goes to the bar first in the window.
// It costs under half a millisecond.
Hint hint(Experiment experiment, model::Rgb target, const Bars& bars);

// "más rojo", "menos tinta amarilla"…; for no bar, a sentence that says so.
std::string_view hintText(Experiment experiment, const Hint& hint);

}  // namespace challenges
