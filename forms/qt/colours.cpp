#include "forms/qt/colours.h"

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
    return palette.color(QPalette::WindowText);
}

}  // namespace forms::qt
