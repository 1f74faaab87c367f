/*
 * Turns the program's colour words into the colours that are painted. System words are looked up
 * in a palette, then the window's filter is applied, and colours, palettes and pictures go through
 * the same filter so that they match on the screen. The palette form builds on the operator for a
 * single colour; pictures call the filter directly, pixel by pixel.
 */
#include "forms/qt/colours.h"

#include <QImage>

#include "forms/screen_colour.h"

namespace forms::qt {

QColor toQColor(ColourWord word, const QPalette& palette) {
    if (!word.isSystem()) return QColor(word.red(), word.green(), word.blue());
    using system_colour::Index;
    switch (static_cast<Index>(word.systemIndex())) {
        case Index::WindowBackground:
            return palette.color(QPalette::Base);
        case Index::WindowFrame:
            return palette.color(QPalette::Shadow);
        case Index::WindowText:
            return palette.color(QPalette::WindowText);
        case Index::ButtonFace:
            return palette.color(QPalette::Button);
        case Index::ButtonText:
            return palette.color(QPalette::ButtonText);
    }
    // Reached by a system index that has no case above: it is shown in the text colour.
    return palette.color(QPalette::WindowText);
}

namespace {

// The word carries no transparency; callers that need it must put it back themselves.
ColourWord wordOf(const QColor& colour) {
    return ColourWord::fromRgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace

QColor ScreenColours::operator()(ColourWord word) const {
    // onScreen gets the theme as a function, so a system word can be resolved with the palette
    // held here.
    const auto theme = [this](ColourWord system) { return wordOf(toQColor(system, theme_)); };
    const ColourWord shown = onScreen(word, theme, window_.colourFilter());
    return QColor(shown.red(), shown.green(), shown.blue());
}

QColor ScreenColours::operator()(const QColor& colour) const {
    if (!filtering()) return colour;
    QColor shown = (*this)(wordOf(colour));
    // The trip through a colour word lost the alpha: a half transparent colour of alpha 128 would
    // otherwise come back opaque.
    shown.setAlpha(colour.alpha());
    return shown;
}

QPalette ScreenColours::palette(const QPalette& palette) const {
    if (!filtering()) return palette;
    QPalette shown = palette;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            // NoRole has a number inside the range of the loop but stands for no colour.
            if (role == QPalette::NoRole) continue;
            shown.setColor(group, role, (*this)(palette.color(group, role)));
        }
    }
    return shown;
}

QPixmap ScreenColours::picture(const QPixmap& picture) const {
    if (!filtering() || picture.isNull()) return picture;
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // Pixels are plain RGB, so there is no system colour to resolve and the filter is enough.
    const ColourFilter& filter = window_.colourFilter();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            // A fully transparent pixel shows nothing, so filtering it would be wasted work.
            if (qAlpha(p) == 0) continue;
            // ARGB32 keeps a pixel's colour apart from its transparency.
            const ColourWord shown = filter(ColourWord::fromRgb(qRed(p), qGreen(p), qBlue(p)));
            row[x] = qRgba(shown.red(), shown.green(), shown.blue(), qAlpha(p));
        }
    }
    QPixmap shown = QPixmap::fromImage(image);
    // Keeps the logical size: 64 pixels at a ratio of 2 must still take up 32 units.
    shown.setDevicePixelRatio(picture.devicePixelRatio());
    return shown;
}

}  // namespace forms::qt
