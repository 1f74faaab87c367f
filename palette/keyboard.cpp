#include "palette/keyboard.h"

#include <algorithm>

namespace palette {
namespace {

constexpr int kRow = exampleSlots;  // a row of swatches holds the 11 examples

// The reachable swatches are 0 to this one; none when it is below 0.
int lastReachable(bool examplesShown, int ultimo) {
    return examplesShown ? kRow - 1 : ultimo;
}

}  // namespace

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

SwatchKeys::SwatchKeys(Palette& palette, forms::ControlArray<forms::Label, savedSlots>& swatches,
                       forms::Window& window)
    : palette_(palette), swatches_(swatches), window_(window) {
    for (std::size_t i = 0; i < swatches_.size(); ++i) swatches_[i].designTabStop(i == 0);
}

void SwatchKeys::Label7_KeyDown(int index, forms::Key key) {
    if (key == forms::Key::Space || key == forms::Key::Enter) {
        // The very procedure a click runs, with its checks, its order of events and its redraws.
        if (swatches_[index].onClick) swatches_[index].onClick();
        return;
    }
    moveTo(swatchAfterKey(index, key, palette_.examplesShown(), palette_.ultimo), true);
}

void SwatchKeys::follow() {
    const int last = lastReachable(palette_.examplesShown(), palette_.ultimo);
    moveTo(std::clamp(current_, 0, std::max(last, 0)), false);
}

void SwatchKeys::moveTo(int index, bool focus) {
    swatches_[current_].setTabStop(false);
    swatches_[index].setTabStop(true);
    current_ = index;
    if (focus) window_.setFocus(swatches_[index]);
}

}  // namespace palette
