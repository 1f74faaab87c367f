#pragma once

#include <QFont>
#include <QString>

#include "forms/control.h"
#include "forms/text_fit.h"

namespace forms::qt {

// The font a control asks for, or the closest face installed: "MS Sans Serif" falls back to a
// sans-serif face and "Courier New" to a monospace one; `narrow` asks for the narrow face that
// stands in for a squeezed caption, where one is installed. `pixels` is its size in pixels; 0 for
// its size in the design.
QFont toQFont(const Font& font, int pixels = 0, bool narrow = false);

// The font of the window's own text, where none is set.
QFont windowFont();

// Text measured in the faces above.
const TextMeasure& textMeasure();

}  // namespace forms::qt
