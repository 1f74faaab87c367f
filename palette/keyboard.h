#pragma once

#include "forms/control.h"
#include "forms/controls.h"
#include "forms/window.h"
#include "palette/palette.h"

namespace palette {

// The swatch a key leads to from swatch `from`. The keyboard reaches the swatches that show a
// colour: the 11 examples while they are shown, else the saved colours 0 to `ultimo`. Left and
// Right move within a row of 11, Up and Down to the same column of the other row (or the last
// reachable swatch of that row), Home and End to the first and last reachable swatch. A key that
// leads nowhere keeps `from`; with nothing reachable every key leads to swatch 0.
int swatchAfterKey(int from, forms::Key key, bool examplesShown, int ultimo);

// The palette row by keyboard: the 22 swatches are one stop in the Tab order, held by the swatch
// the keys last reached. Space or Enter on it is a click on that swatch.
class SwatchKeys final {
public:
    SwatchKeys(Palette& palette, forms::ControlArray<forms::Label, savedSlots>& swatches,
               forms::Window& window);

    int current() const { return current_; }

    void Label7_KeyDown(int index, forms::Key key);
    // After the palette shows other colours: the stop moves back onto a swatch that shows one.
    void follow();

private:
    void moveTo(int index, bool focus);

    Palette& palette_;
    forms::ControlArray<forms::Label, savedSlots>& swatches_;
    forms::Window& window_;
    int current_ = 0;
};

}  // namespace palette
