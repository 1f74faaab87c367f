#include "forms/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace forms::qt {
namespace {

// The first of the faces that is installed. Naming it directly spares the font matcher a search
// for fallbacks of a face that is missing, which costs a good part of start-up. The list of
// families is looked up as it stands: QFontDatabase::hasFamily would first ask fontconfig to
// resolve each name as an alias, which costs as much as loading a face.
QString firstInstalled(std::initializer_list<const char*> faces) {
    const QStringList installed = QFontDatabase::families();
    for (const char* face : faces) {
        const QString name = QString::fromLatin1(face);
        if (installed.contains(name, Qt::CaseInsensitive)) return name;
    }
    return {};
}

}  // namespace

QFont toQFont(const Font& font) {
    QFont q;
    if (QString::fromStdString(font.face).compare("Courier New", Qt::CaseInsensitive) == 0) {
        static const QString mono =
            firstInstalled({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
        q.setStyleHint(QFont::TypeWriter);
        if (!mono.isEmpty()) q.setFamily(mono);
    } else {
        static const QString sans = firstInstalled(
            {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"});
        q.setStyleHint(QFont::SansSerif);
        if (!sans.isEmpty()) q.setFamily(sans);
    }
    // Points at 96 dots per inch, as pixels, so the text keeps its size against the controls.
    if (font.points > 0) q.setPixelSize(static_cast<int>(font.points * 96 / 72 + 0.5));
    q.setBold(font.bold);
    return q;
}

QFont windowFont() {
    return toQFont(Font{"MS Sans Serif", 8.25, false});
}

QFont shrunkToFit(QFont font, const QString& text, int width) {
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

FittedCaption fittedCaption(QFont font, const QString& text, int width) {
    constexpr qreal kLeastSqueeze = 0.6;  // below this the digits run into each other
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return {font, 1};
    static const QString narrow = firstInstalled({"Liberation Sans Narrow", "Arial Narrow"});
    if (!narrow.isEmpty()) font.setFamily(narrow);
    int advance = QFontMetrics(font).horizontalAdvance(text);
    while (font.pixelSize() > 6 && advance * kLeastSqueeze > width) {
        font.setPixelSize(font.pixelSize() - 1);
        advance = QFontMetrics(font).horizontalAdvance(text);
    }
    return {font, advance > width ? static_cast<qreal>(width) / advance : 1};
}

}  // namespace forms::qt
