#pragma once

#include <string>
#include <string_view>

#include "forms/colour_word.h"

// The sentence forms a screen reader says for a control that shows a value, in Spanish: its name,
// a comma, then the value. Every control says the same kind of value the same way; the window's
// code sets the result on the control, and a binding only hands it on. No sentence holds a colon,
// which a screen reader reads out as a word.
namespace forms::spoken {

// "rojo 255, verde 128, azul 0"; a system colour shows no colour of the program's own: "ninguno".
std::string colour(ColourWord colour);

// A bar's value against its largest: "128 de 255", which a screen reader says as the value of a
// slider whose name holds no number.
std::string outOf(int value, int maximum);

// A label that shows a number: "Brillo de la luz roja, 128".
std::string number(std::string_view name, std::string_view caption);

// A label that shows a share in percent: "Parte de la tinta cian, 40 por ciento".
std::string share(std::string_view name, std::string_view percent);

// Something that shows a colour: "Color visto, rojo 255, verde 128, azul 0". Anything that names
// the colour goes after the comma, before the components.
std::string colourOf(std::string_view name, ColourWord colour);

}  // namespace forms::spoken
