#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>

#include "forms/colour_word.h"
#include "forms/window.h"

namespace forms::qt {

// A colour word as a real colour; system colours come from the platform palette.
QColor toQColor(ColourWord word, const QPalette& palette);

// The colours the window puts on the screen, every pixel of it by the one rule of
// forms::onScreen: system colours from the desktop's theme, then the window's colour filter.
// Without a filter each colour is the theme's or the program's own, as it is.
class ScreenColours final {
public:
    explicit ScreenColours(const Window& window) : window_(window) {}

    // The theme the system colours come from, as the window was given it.
    void setTheme(const QPalette& theme) { theme_ = theme; }
    const QPalette& theme() const { return theme_; }

    // Whether a filter changes the colours.
    bool filtering() const { return static_cast<bool>(window_.colourFilter()); }

    QColor operator()(ColourWord word) const;
    QColor operator()(const QColor& colour) const;
    // The palette for what the style draws itself (the bars, the buttons, the text box): each of
    // `palette`'s colours through the filter.
    QPalette palette(const QPalette& palette) const;
    QPalette palette() const { return palette(theme_); }
    // The picture with each pixel through the filter, its transparency kept.
    QPixmap picture(const QPixmap& picture) const;

private:
    const Window& window_;
    QPalette theme_;
};

}  // namespace forms::qt
