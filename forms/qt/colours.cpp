#include "forms/qt/colours.h"

namespace forms::qt {

QColor toQColor(ColourWord word, const QPalette& palette) {
    if (!word.isSystem()) return QColor(word.red(), word.green(), word.blue());
    switch (word.systemIndex()) {
        case 5:  // window background
            return palette.color(QPalette::Base);
        case 6:  // window frame
            return palette.color(QPalette::Shadow);
        case 8:  // window text
            return palette.color(QPalette::WindowText);
        case 15:  // button face
            return palette.color(QPalette::Button);
        case 18:  // button text
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::WindowText);
    }
}

}  // namespace forms::qt
