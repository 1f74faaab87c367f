#pragma once

#include <string>

#include "forms/colour_word.h"

namespace forms {

// A colour as a screen reader should say it: its red, green and blue, or that it holds none (a
// system colour, such as the button face of an empty swatch).
inline std::string spokenColour(ColourWord colour) {
    if (colour.isSystem()) return "sin color";
    return "rojo " + std::to_string(colour.red()) + ", verde " + std::to_string(colour.green()) +
           ", azul " + std::to_string(colour.blue());
}

}  // namespace forms
