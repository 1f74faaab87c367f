#pragma once

#include <functional>

#include "forms/colour_word.h"

namespace forms {

// How the window's colours are seen: a function from a colour of the screen to the colour shown
// in its place, as another eye would see it. Empty: every colour as it is.
using ColourFilter = std::function<ColourWord(ColourWord)>;

// The colour a binding puts on the screen for a colour word, the one rule for every pixel it
// paints: a system colour first takes the colour `system` gives it (the desktop's theme, or
// system_colour::standard where there is no theme to ask), then the filter, when there is one.
template <typename System>
ColourWord onScreen(ColourWord word, const System& system, const ColourFilter& filter) {
    const ColourWord colour = word.isSystem() ? system(word) : word;
    return filter ? filter(colour) : colour;
}

}  // namespace forms
