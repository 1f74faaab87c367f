#include "forms/qt/scale.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

#include "forms/pixels.h"

namespace forms::qt {

QRect Scale::place(const PixelRect& device) const {
    return {origin.x() + device.x, origin.y() + device.y, device.width, device.height};
}

QPoint Scale::point(double x, double y) const {
    return origin + QPoint(toDevice(x, device()), toDevice(y, device()));
}

QRect Scale::holding(const QRect& device) const {
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    // Qt rounds the clip to the nearest device pixel, and a side already lies at or beyond the
    // box's own: the box stays whole without a margin (the high-density test paints every side).
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect Scale::nearest(const QRect& device) const {
    auto logical = [this](int d) { return static_cast<int>(std::floor(d / ratio + 0.5)); };
    const int left = logical(device.left()), top = logical(device.top());
    return {left, top, logical(device.right() + 1) - left, logical(device.bottom() + 1) - top};
}

DevicePainter::DevicePainter(QWidget* widget) : QPainter(widget) {
    // The device transform takes the widget's logical pixels to the paint device; the window's
    // origin lands where its own logical (0, 0) does.
    const QTransform toDevice = deviceTransform();
    const QPointF windowOrigin =
        toDevice.map(QPointF(-widget->mapTo(widget->window(), QPoint(0, 0))));
    const QPointF origin(std::round(windowOrigin.x()), std::round(windowOrigin.y()));
    setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * toDevice.inverted());
}

}  // namespace forms::qt
