#include "forms/qt/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "forms/qt/widgets.h"
#include "forms/qt/window_view.h"

namespace forms::qt {
namespace {

QAccessibleInterface* withRole(const QString& className, QObject* object) {
    // The views are plain widgets to Qt's meta-objects: they reach the factory as "QWidget".
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<WindowView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (dynamic_cast<LabelView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (dynamic_cast<ShapeView*>(widget) || dynamic_cast<LineView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (auto* picture = dynamic_cast<PictureView*>(widget))
        return new QAccessibleWidget(
            widget, picture->pressable() ? QAccessible::Button : QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(withRole);
        return true;
    }();
    (void)installed;
}

}  // namespace forms::qt
