#pragma once

#include <string>
#include <string_view>

#include "forms/colour_word.h"
#include "palette/palette.h"

// This window's words for a screen reader: what its swatches and its bucket say, and what each
// action tells it did. No sentence holds a colon, which a screen reader reads out as a word.
namespace ui::words {

// Something that shows a colour, the colour's Spanish name first: "Color visto, naranja, rojo 255,
// verde 128, azul 0"; a system colour shows none of the program's: "Color visto, ninguno".
std::string named(std::string_view name, forms::ColourWord colour);
// The same with the colour's name already found (colourName).
std::string named(std::string_view name, forms::ColourWord colour, std::string_view colourName);
// The colour's Spanish name, "naranja"; empty for a system colour, which is none of the program's.
std::string_view colourName(forms::ColourWord colour);

// A swatch: "Color guardado 3, rojo, rojo 255, verde 0, azul 0", "Ejemplo 2, …", "Hueco vacío 7",
// with ", seleccionado" after the selected one. Swatches are counted from 1.
std::string swatch(palette::Holds holds, int number, forms::ColourWord colour, bool selected);

// The mixing bucket: "Mezcla en la cubeta, gris oscuro, rojo 36, verde 36, azul 36", or, without
// ink, "Mezcla en la cubeta, vacía".
std::string bucket(std::string_view name, forms::ColourWord mixed, bool empty);

// An ink's share of the mixture in percent for the ear, rounded to one decimal, halves up, with
// the user's decimal separator: "33,3", "40" (the label shows all its digits).
std::string spokenShare(int amount, int total, char separator);

// What a bar's move tells once the keys rest, after the value that the bar says itself: the
// seen colour ("Color visto, rojo 255, verde 0, azul 0"), or an ink's share and the bucket.
std::string inkMoved(std::string_view share, std::string_view bucket);

// A swatch picked: "Ejemplo 5 elegido. Color visto, rojo 255, verde 0, azul 255. Tintas
// estimadas, cian 0, amarillo 0, magenta 100".
std::string picked(palette::Holds holds, int number, std::string_view seen, int cyan, int yellow,
                   int magenta);

// The seen colour saved into swatch `number`: "Color guardado 3, negro, rojo 0, verde 7, azul 0".
std::string saved(int number, forms::ColourWord colour);
// The saved colour of swatch `number` deleted: "Color guardado 2 eliminado, gris oscuro, rojo 10,
// …".
std::string deleted(int number, forms::ColourWord colour);

// The palette showing the examples, or the saved colours again.
std::string examplesShown(int count);
std::string savedShown(int count);

// The information panel opened with the theory or the about text, and closed.
inline constexpr std::string_view kTheoryShown =
    "Información abierta, la teoría de la mezcla aditiva y de la sustractiva";
inline constexpr std::string_view kAboutShown =
    "Acerca de Velmo abierto, una cita del Evangelio según san Juan";
inline constexpr std::string_view kPanelClosed = "Información cerrada";

// The view's note for the ear: "Vista, protanopía" for "Vista: protanopía".
std::string viewNote(std::string_view note);
// A view chosen, by how its words say a colour is seen ("con protanopía"; empty for the normal
// view): "Se ven los colores como los ve una persona con protanopía", "Se ven los colores
// verdaderos".
std::string viewChosen(std::string_view with);
// What a view is, shown in the information panel: "Información abierta, qué es la protanopía".
std::string explanationShown(std::string_view viewName);

}  // namespace ui::words
