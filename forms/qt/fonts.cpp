#include "forms/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace forms::qt {
namespace {

QString installedOr(const QStringList& families, const QString& fallback) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    return fallback;
}

}  // namespace

QFont toQFont(const Font& font) {
    QFont q;
    const QString face = QString::fromStdString(font.face);
    // Looked up once: the font database is slow to ask.
    static const QString mono =
        installedOr({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, "Monospace");
    static const QString sans = installedOr(
        {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"},
        "Sans Serif");
    if (face.compare("Courier New", Qt::CaseInsensitive) == 0) {
        q.setFamily(mono);
        q.setStyleHint(QFont::TypeWriter);
    } else {
        q.setFamily(sans);
        q.setStyleHint(QFont::SansSerif);
    }
    // Points at 96 dots per inch, as pixels, so the text keeps its size against the controls.
    if (font.points > 0) q.setPixelSize(static_cast<int>(font.points * 96 / 72 + 0.5));
    q.setBold(font.bold);
    return q;
}

QFont windowFont() {
    QFont q = toQFont(Font{"MS Sans Serif", 8.25, false});
    return q;
}

QFont fitted(QFont font, const QString& text, int width) {
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
    static const QString narrow = installedOr({"Liberation Sans Narrow", "Arial Narrow"}, {});
    if (!narrow.isEmpty()) font.setFamily(narrow);
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

}  // namespace forms::qt
