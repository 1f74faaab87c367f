// The palette row by keyboard: the 22 swatches are one stop in the Tab order, held by the swatch
// the keys last reached. Space or Enter on it is a click on that swatch.
#include "palette/keyboard.h"

#include <algorithm>

#include "palette/colour_file.h"
#include "palette/palette.h"

namespace palette {
namespace {

constexpr int kRow = exampleSlots;  // a row of swatches holds the 11 examples

}  // namespace

int lastReachable(bool examplesShown, int ultimo) {
    return examplesShown ? kRow - 1 : ultimo;
}

int swatchAfterKey(int from, forms::Key key, bool examplesShown, int ultimo) {
    const int last = lastReachable(examplesShown, ultimo);
    if (last < 0) return 0;
    from = std::clamp(from, 0, last);
    const int column = from % kRow;
    const bool upper = from < kRow;
    switch (key) {
        case forms::Key::Left:
            return column > 0 ? from - 1 : from;
        case forms::Key::Right:
            return column < kRow - 1 && from < last ? from + 1 : from;
        case forms::Key::Up:
            return upper ? from : from - kRow;
        case forms::Key::Down:
            return upper && last >= kRow ? std::min(from + kRow, last) : from;
        case forms::Key::Home:
            return 0;
        case forms::Key::End:
            return last;
        case forms::Key::Space:
        case forms::Key::Enter:
        case forms::Key::PageUp:
        case forms::Key::PageDown:
            break;
    }
    return from;
}

void Palette::Label7_KeyDown(int index, forms::Key key) {
    auto& swatches = c_.Label7;
    if (key == forms::Key::Space || key == forms::Key::Enter) {
        // The very procedure a click runs, with its checks, its order of events and its redraws.
        if (swatches[index].onClick) swatches[index].onClick();
        return;
    }
    const int to = swatchAfterKey(index, key, examplesShown(), ultimo);
    {
        const Operation operation(*this);
        shown_.tabStop = to;
    }
    c_.window.setFocus(swatches[to]);
}

}  // namespace palette
