#include "app/pictures.h"

#include <QString>

namespace app {

QPixmap picture(const std::string& name) {
    return QPixmap(QStringLiteral(":/assets/") + QString::fromStdString(name) +
                   QStringLiteral(".png"));
}

QIcon windowIcon() {
    QIcon icon;
    icon.addPixmap(picture("icon16"));
    icon.addPixmap(picture("icon32"));
    return icon;
}

}  // namespace app
