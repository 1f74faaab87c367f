#pragma once

#include <QFont>
#include <QString>

#include "forms/control.h"

namespace forms::qt {

// The font a control asks for, or the closest face installed: "MS Sans Serif" falls back to a
// sans-serif face and "Courier New" to a monospace one.
QFont toQFont(const Font& font);

// The font of the window's own text, where none is set.
QFont windowFont();

enum class Fit { NarrowFirst, SizeOnly };

// `font` made smaller until `text` fits `width` pixels; a sans-serif face first turns into its
// narrow cut where one is installed.
QFont fitted(QFont font, const QString& text, int width, Fit fit = Fit::NarrowFirst);

}  // namespace forms::qt
