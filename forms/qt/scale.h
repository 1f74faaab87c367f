#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>

#include "forms/control.h"

class QWidget;

namespace forms::qt {

// How big the fixed layout is drawn: the zoom the user chose (or the projector's fit) on top of the
// screen's own device pixel ratio, and where the form's top-left corner falls in the window.
// Everything the binding draws itself is placed in device pixels through this one mapping.
struct Scale {
    double zoom = 1;
    double ratio = 1;  // the screen's device pixels to a logical pixel
    QPoint origin;     // the form's top-left corner, in the window's device pixels

    // Device pixels to a pixel of the design.
    double device() const { return zoom * ratio; }

    int x(double twips) const;
    int y(double twips) const;
    QPoint point(double x, double y) const { return {this->x(x), this->y(y)}; }
    // The box between two corners, in device pixels; the far edges are excluded.
    QRect box(double x1, double y1, double x2, double y2) const;
    QRect box(const Rect& twips) const;
    // A length given in pixels of the design, such as a line's width: never less than one.
    int pixels(double designPixels) const;

    // The widget geometry, in logical pixels, that holds a device box whole: Qt clips a widget to
    // its logical rectangle, which at a fractional ratio ends between device pixels.
    QRect holding(const QRect& device) const;
    // The logical rectangle nearest to a device box, for the widgets the style draws.
    QRect nearest(const QRect& device) const;

    friend bool operator==(const Scale&, const Scale&) = default;
};

// A painter on a widget of the window that draws in the window's device pixels: (0, 0) is the
// window's top-left device pixel, whatever fractional place Qt gave the widget.
class DevicePainter final : public QPainter {
public:
    explicit DevicePainter(QWidget* widget);
};

}  // namespace forms::qt
