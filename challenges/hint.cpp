/*
 * Finds the single-bar change that helps most by measuring the colour difference of every
 * candidate position, then puts its direction into words. The search keeps only bar and direction,
 * not the value it found, so the text can say which way to move but not how far.
 */
#include "challenges/hint.h"

#include <array>

#include "model/ciede2000.h"
#include "model/cielab.h"

namespace challenges {

Hint hint(Experiment experiment, model::Rgb target, const Bars& bars) {
    const model::Lab goal = model::toLab(target);
    // The bars as they stand set the mark to beat, so a hint appears only for a strict
    // improvement.
    double best = model::ciede2000(goal, model::toLab(colourOf(experiment, bars)));
    Hint found;
    for (int bar = 0; bar < 3; ++bar) {
        // A fresh copy for each bar undoes the trials of the one before, so two bars never move
        // together.
        Bars tried = bars;
        for (int value = 0; value <= barMaximum(experiment); ++value) {
            if (value == bars[bar]) continue;
            tried[bar] = value;
            const double difference =
                model::ciede2000(goal, model::toLab(colourOf(experiment, tried)));
            // Strictly less keeps the first of equals: within one bar that is the lowest value, so
            // if 40 and 60 tie around a bar at 50, the hint is less.
            if (difference < best) {
                best = difference;
                found = {value > bars[bar] ? Hint::Kind::more : Hint::Kind::less, bar};
            }
        }
    }
    return found;
}

std::string_view hintText(Experiment experiment, const Hint& hint) {
    static constexpr std::array<std::array<std::string_view, 2>, 3> kLights = {{
        {"más rojo", "menos rojo"},
        {"más verde", "menos verde"},
        {"más azul", "menos azul"},
    }};
    static constexpr std::array<std::array<std::string_view, 2>, 3> kInks = {{
        {"más tinta cian", "menos tinta cian"},
        {"más tinta amarilla", "menos tinta amarilla"},
        {"más tinta magenta", "menos tinta magenta"},
    }};
    // The range check also guards the array index below, since a Hint can be filled in by any
    // caller.
    if (hint.kind == Hint::Kind::none || hint.bar < 0 || hint.bar > 2) {
        return "Ninguna barra sola lo acerca más: prueba a mover dos";
    }
    const auto& words = experiment == Experiment::lights ? kLights : kInks;
    return words[static_cast<std::size_t>(hint.bar)][hint.kind == Hint::Kind::more ? 0 : 1];
}

}  // namespace challenges
