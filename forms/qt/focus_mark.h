#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>

namespace forms::qt {

// The focus mark: a black ring with a white ring inside it, each as wide as forms::focusRingPixels
// gives at the window's scale (2 device pixels at 100 %, growing with the scale). The black ring
// stands out from the window's grey (11.5 : 1) and one of the two rings from any colour a control
// shows (at least 4.5 : 1), so it can be seen from the back of a classroom on any control.

// Follows how the widget got the focus: the mark shows when the keyboard or the program moved the
// focus there, not after a click gave it, until the next key press.
void trackFocus(QWidget& widget);

// Moves the focus on to another widget as it came to `from`: after a click, with no mark.
void passFocus(const QWidget& from, QWidget& to);

// Paints the mark along the inside of `area` when `holder` shows the focus; one call at the end of
// a paint event.
void paintFocusMark(QPainter& painter, const QWidget& holder, const QRect& area);
inline void paintFocusMark(QPainter& painter, const QWidget& holder) {
    paintFocusMark(painter, holder, holder.rect());
}
// The same for a widget whose own paint event has closed its painter: a painter is opened only
// when there is a mark to paint.
void paintFocusMark(QWidget& holder);
// The same for a control that paints itself in device pixels: `box` is in the painter's own
// coordinates, which are device pixels.
void paintFocusMarkOnDevice(QPainter& painter, const QWidget& holder, const QRect& box);

}  // namespace forms::qt
