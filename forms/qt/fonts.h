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

// `font` made smaller until `text` fits `width` pixels.
QFont shrunkToFit(QFont font, const QString& text, int width);

// A caption's font and how much to squeeze it sideways so that it fits its label. A squeezed text
// keeps its height, and reads better in a narrow label than a smaller face.
struct FittedCaption {
    QFont font;
    qreal squeeze = 1;  // the horizontal scale, 1 for none
};
FittedCaption fittedCaption(QFont font, const QString& text, int width);

}  // namespace forms::qt
