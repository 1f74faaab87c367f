#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>

#include "forms/control.h"
#include "forms/pixels.h"

class QWidget;

namespace forms::qt {

// How big the fixed layout is drawn: the zoom the user chose (or the projector's fit) on top of the
// screen's own device pixel ratio, and where the form's top-left corner falls in the window.
// Every box comes from the core's mapping of twips to device pixels (forms/pixels.h); this only
// moves it to the form's corner.
struct Scale {
    double zoom = 1;
    double ratio = 1;  // the screen's device pixels to a logical pixel
    QPoint origin;     // the form's top-left corner, in the window's device pixels

    // Device pixels to a pixel of the design.
    double device() const { return zoom * ratio; }

    // The core's device pixels in the window.
    QRect place(const PixelRect& device) const;
    QPoint point(double x, double y) const;
    QRect box(const Rect& twips) const { return place(toDevice(twips, device())); }
    // A length given in pixels of the design, such as a border: never less than one.
    int pixels(double design) const { return designPixels(design, device()); }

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
