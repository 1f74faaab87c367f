#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>

namespace forms::qt {

// The focus mark: a black ring 2 device pixels wide with a white ring of 2 device pixels inside it,
// at every scale of the desktop, and as much wider as the user's zoom draws the window bigger. The
// black ring stands out from the window's grey (11.5 : 1) and one of the two rings from any colour
// a control shows (at least 4.5 : 1), so it can be seen from the back of a classroom on any
// control.
constexpr int kFocusRingPixels = 2;

// The width of each ring at the user's zoom, in device pixels: 2 at 100 %, 4 at 200 %, 8 at 400 %.
int focusRingPixels(double zoom);
// Sets the width of the rings that `holder` paints; 2 until it is set.
void setFocusRing(QWidget& holder, int pixels);
int focusRing(const QWidget& holder);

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
