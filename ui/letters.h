#pragma once

#include <array>

#include "forms/window.h"

namespace ui {

// The headings and captions printed on the window, in the order they are printed, and how a
// screen reader reads each in its place: the letters spaced one by one make a heading, and the
// "%" over the share labels is read as words.
inline const std::array<forms::Caption, 6> kLetras{{
    {"Mezcla aditiva", "M E Z C L A   A D I T I V A", 1600, 200, true, true},
    {"Mezcla sustractiva", "M E Z C L A   S U S T R A C T I V A", 1100, 2900, true, true},
    {"Brillo", "Brillo", 130, 500, false, false},
    {"Excepto escala de grises", "(Excepto escala de grises)", 1700, 3090, false, false},
    {"Tanto por ciento", "%", 235, 3250, false, false},
    {"Color visto", "Color visto", 4500, 760, false, false},
}};

}  // namespace ui
