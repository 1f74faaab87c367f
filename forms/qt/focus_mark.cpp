/*
 * Draws a black and white double ring on the widget that has the focus, unless the focus came by a
 * mouse click. One event filter shared by the tracked widgets records the click in a property of
 * the widget, and the painting functions read it. The ring's thickness is another property, so a
 * widget needs no special base class. Call trackFocus first: without it a click is not noticed and
 * the ring shows.
 */
#include "forms/qt/focus_mark.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QObject>

#include "forms/focus_mark.h"

namespace forms::qt {
namespace {

constexpr const char* kClicked = "velmoFocusByClick";
constexpr const char* kRing = "velmoFocusRing";

bool showsMark(const QWidget& widget) {
    // An unset property reads as false, so focus without a recorded click shows the mark.
    return widget.hasFocus() && !widget.property(kClicked).toBool();
}

class FocusTracker final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast holds because trackFocus installs the filter on widgets alone.
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
            case QEvent::FocusIn:
                widget->setProperty(
                    kClicked, static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason);
                widget->update();
                break;
            // The click flag may stay as it is: without focus nothing is drawn, and the next
            // FocusIn overwrites it.
            case QEvent::FocusOut:
                widget->update();
                break;
            case QEvent::KeyPress:
                // The first key after a click brings the mark out; further keys find the flag
                // cleared and cause no repaint.
                if (widget->property(kClicked).toBool()) {
                    widget->setProperty(kClicked, false);
                    widget->update();
                }
                break;
            default:
                break;
        }
        // The filter only watches: the widget still gets the event.
        return false;
    }
};

// Fills four strips without overlap, the sides running between top and bottom. As bottom() is the
// last row inside, a 10 by 10 box at (0, 0) with t = 2 has its lower strip on rows 8 and 9 and its
// sides on rows 2 to 7.
void ring(QPainter& painter, const QRect& box, int t, const QColor& colour) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), t), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - t + 1, box.width(), t), colour);
    painter.fillRect(QRect(box.left(), box.top() + t, t, box.height() - 2 * t), colour);
    painter.fillRect(QRect(box.right() - t + 1, box.top() + t, t, box.height() - 2 * t), colour);
}

// The black ring along the inside of `box`, the white one inside it.
void rings(QPainter& painter, const QRect& box, int t) {
    ring(painter, box, t, Qt::black);
    ring(painter, box.adjusted(t, t, -t, -t), t, Qt::white);
}

}  // namespace

int focusRingPixels(double zoom) {
    // The qualified name reaches the function of the outer namespace; unqualified, this one would
    // call itself.
    return forms::focusRingPixels(zoom);
}

void setFocusRing(QWidget& holder, int pixels) {
    // Compares with the value in effect, so asking for the default on a fresh widget stores
    // nothing and repaints nothing.
    if (focusRing(holder) == pixels) return;
    holder.setProperty(kRing, pixels);
    holder.update();
}

int focusRing(const QWidget& holder) {
    const QVariant set = holder.property(kRing);
    return set.isValid() ? set.toInt() : kFocusRingPixels;
}

void trackFocus(QWidget& widget) {
    static FocusTracker* tracker = [] {
        auto* t = new FocusTracker;
        t->setParent(qApp);  // lives as long as the application
        return t;
    }();
    widget.installEventFilter(tracker);
}

void passFocus(const QWidget& from, QWidget& to) {
    const bool clicked = from.property(kClicked).toBool();
    to.setFocus(clicked ? Qt::MouseFocusReason : Qt::TabFocusReason);
    // Set after setFocus, whose FocusIn event lets the tracker write the flag too.
    to.setProperty(kClicked, clicked);  // also when `to` had the focus already
}

void paintFocusMark(QWidget& holder) {
    if (!showsMark(holder)) return;
    QPainter painter(&holder);
    paintFocusMark(painter, holder);
}

void paintFocusMark(QPainter& painter, const QWidget& holder, const QRect& area) {
    if (!showsMark(holder)) return;
    // Drawn in whole device pixels, so the rings keep their width at any scale, also where a
    // fractional scale puts the control's edge inside a pixel.
    painter.save();
    painter.resetTransform();
    // With the painter's own transform reset, what remains is the way from widget units to device
    // pixels. So `area` is in the widget's coordinates, whatever transform the caller had set.
    const QTransform toDevice = painter.deviceTransform();
    auto device = [&](int x, int y) {
        const QPointF p = toDevice.map(QPointF(x, y));
        return QPoint(static_cast<int>(std::floor(p.x() + 0.5)),
                      static_cast<int>(std::floor(p.y() + 0.5)));
    };
    // Rounds the edges, not the width, and subtracts one because this QRect constructor includes
    // its last corner. At a scale of 1.25, an area from 1 with width 33 has edges 1.25 and 42.5,
    // rounded to 1 and 43: the box covers columns 1 to 42.
    const QRect box(device(area.left(), area.top()),
                    device(area.left() + area.width(), area.top() + area.height()) - QPoint(1, 1));
    // The inverse cancels the device scale, so one unit drawn from here on is one device pixel.
    painter.setWorldTransform(toDevice.inverted());
    rings(painter, box, focusRing(holder));
    painter.restore();
}

void paintFocusMarkOnDevice(QPainter& painter, const QWidget& holder, const QRect& box) {
    if (!showsMark(holder)) return;
    // The painter's transform is used as it stands, so `box` and the ring's thickness must already
    // be in the painter's units.
    rings(painter, box, focusRing(holder));
}

}  // namespace forms::qt
