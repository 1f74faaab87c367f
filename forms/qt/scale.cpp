#include "forms/qt/scale.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

#include "forms/pixels.h"

namespace forms::qt {

int Scale::x(double twips) const {
    return origin.x() + toDevice(twips, device());
}

int Scale::y(double twips) const {
    return origin.y() + toDevice(twips, device());
}

QRect Scale::box(double x1, double y1, double x2, double y2) const {
    const int left = x(std::min(x1, x2)), right = x(std::max(x1, x2));
    const int top = y(std::min(y1, y2)), bottom = y(std::max(y1, y2));
    return {left, top, right - left, bottom - top};
}

QRect Scale::box(const Rect& twips) const {
    return box(twips.left, twips.top, twips.left + twips.width, twips.top + twips.height);
}

int Scale::pixels(double designPixels) const {
    return std::max(1, static_cast<int>(std::floor(designPixels * device() + 0.5)));
}

QRect Scale::holding(const QRect& device) const {
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    // Between device pixels Qt rounds the clip of each side on its own; one more logical pixel
    // all round keeps the box inside it.
    const int margin = ratio == std::floor(ratio) ? 0 : 1;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))
        .adjusted(-margin, -margin, margin, margin);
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
