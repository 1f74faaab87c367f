#pragma once

#include <string>
#include <string_view>

#include "forms/colour_word.h"

// The sentences a screen reader says for the window's controls, in Spanish. Every control that
// shows a value says its name and that value in one of these forms, so the same thing is always
// said the same way; the window's code sets the result on the control, and a binding only hands it
// on.
namespace forms::spoken {

// "rojo 255, verde 128, azul 0"; a system colour shows no colour of the program's own: "ninguno".
std::string colour(ColourWord colour);

// A bar: "Luz roja, 128 de 255".
std::string amount(std::string_view name, int value, int maximum);

// A label that shows a number: "Brillo de la luz roja, 128".
std::string number(std::string_view name, std::string_view caption);

// A label that shows a share in percent: "Parte de la tinta cian, 40 por ciento".
std::string share(std::string_view name, std::string_view caption);

// Something that shows a colour: "Color visto: rojo 255, verde 128, azul 0".
std::string colourOf(std::string_view name, ColourWord colour);

// What a swatch of the palette holds; the swatches are counted from 1.
enum class Holds { Saved, Example, Nothing };
// "Color guardado 3: rojo 255, verde 0, azul 0", "Ejemplo 2: …", "Hueco vacío 7", with
// ", seleccionado" after the one that is selected.
std::string swatch(Holds holds, int number, ColourWord colour, bool selected);

// The mixing bucket: "Mezcla en la cubeta: rojo 36, verde 36, azul 36", or, without ink,
// "Mezcla en la cubeta: vacía".
std::string bucket(std::string_view name, ColourWord mixed, bool empty);

}  // namespace forms::spoken
