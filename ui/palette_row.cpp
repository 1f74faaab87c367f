// The palette row as the window speaks it: each swatch says what it holds. The palette itself
// paints the swatches and moves their Tab stop; it tells the window once after each operation.
#include "ui/form1.h"
#include "ui/words.h"

namespace ui {

void Form1::speakSwatch(int i) {
    const palette::Shown& shown = palette.shown();
    Label7[i].setSpoken(
        words::swatch(shown.holds(i), i + 1, shown.colours[i], shown.selected == i));
    Label7[i].setSelected(shown.selected == i);
}

void Form1::speakSwatches(const palette::Change& change) {
    for (int i = 0; i < palette::savedSlots; ++i)
        if (change.swatchChanged(i)) speakSwatch(i);
}

}  // namespace ui
