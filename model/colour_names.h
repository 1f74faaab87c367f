#pragma once

// Spanish names for the screen's colours, from the basic colour terms of Spanish (blanco, negro,
// gris, rojo, naranja, amarillo, verde, azul, celeste, morado, rosa, marrón) with "claro" or
// "oscuro" where that helps.

#include <string>
#include <string_view>

#include "model/srgb.h"
#include "model/vision.h"

namespace model {

// The name of the category whose centre is nearest. The centres are the mean colours that
// people gave each name in Munroe's colour survey (2010, over 200 000 people naming colours on
// their own screens), the names put into Spanish; a colour of chroma below 12 takes the nearest
// of white, the greys and black, and any other colour the nearest of all, by CIEDE2000.
std::string_view colourName(Rgb colour);

// How the colour looks in that view: "con protanopía se ve como amarillo oscuro"; empty for the
// normal view, which needs no such words.
std::string seenAs(Vision vision, Rgb colour);

}  // namespace model
