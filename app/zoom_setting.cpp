/*
 * Keeps one integer in a per-user INI file, both functions opening the same file and key; only
 * reading checks the range.
 */
#include "app/zoom_setting.h"

#include <QSettings>

namespace app {
namespace {

constexpr QSettings::Format kFormat = QSettings::IniFormat;

}  // namespace

int savedZoomPercent() {
    const QSettings settings(kFormat, QSettings::UserScope, QStringLiteral("velmo"),
                             QStringLiteral("velmo"));
    bool number = false;
    const int percent = settings.value(QStringLiteral("escala")).toInt(&number);
    // A missing, non-numeric or out-of-range entry gives 100: 400 is returned as it is, but 401
    // becomes 100, not 400.
    return number && percent >= 100 && percent <= 400 ? percent : 100;
}

void saveZoomPercent(int percent) {
    QSettings settings(kFormat, QSettings::UserScope, QStringLiteral("velmo"),
                       QStringLiteral("velmo"));
    settings.setValue(QStringLiteral("escala"), percent);
}

}  // namespace app
