#include "app/pictures.h"

#include <QString>

namespace app {

QPixmap picture(const std::string& name) {
    const QString file = name == "icon" ? QStringLiteral("icon32") : QString::fromStdString(name);
    return QPixmap(QStringLiteral(":/assets/") + file + QStringLiteral(".png"));
}

QIcon windowIcon() {
    QIcon icon;
    icon.addPixmap(picture("icon16"));
    icon.addPixmap(picture("icon32"));
    return icon;
}

}  // namespace app
