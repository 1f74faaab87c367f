#pragma once

#include <QColor>
#include <QPalette>

#include "forms/colour_word.h"

namespace forms::qt {

// A colour word as a real colour; system colours come from the platform palette.
QColor toQColor(ColourWord word, const QPalette& palette);

}  // namespace forms::qt
