/*
 * Turns three bar positions into one colour, by placing them directly as light components or by
 * passing them through the ink mixture, with the experiment choosing the range, the path and the
 * wording.
 */
#include "challenges/bars.h"

#include <algorithm>
#include <cstdint>

#include "model/mixture.h"

namespace challenges {

int barMaximum(Experiment experiment) {
    return experiment == Experiment::lights ? 255 : 100;
}

model::Rgb colourOf(Experiment experiment, const Bars& bars) {
    const int top = barMaximum(experiment);
    Bars held{};
    // Holding comes before the narrowing casts below: a light at 300 becomes 255, where a cast
    // alone would wrap it to 44.
    for (std::size_t i = 0; i < bars.size(); ++i) held[i] = std::clamp(bars[i], 0, top);
    if (experiment == Experiment::lights) {
        return {static_cast<std::uint8_t>(held[0]), static_cast<std::uint8_t>(held[1]),
                static_cast<std::uint8_t>(held[2])};
    }
    return model::Rgb::fromWord(model::mezcla(static_cast<std::int16_t>(held[0]),
                                              static_cast<std::int16_t>(held[1]),
                                              static_cast<std::int16_t>(held[2])));
}

std::string_view withWhat(Experiment experiment) {
    return experiment == Experiment::lights ? "con las luces" : "con las tintas";
}

}  // namespace challenges
