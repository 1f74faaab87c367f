#pragma once

#include "forms/control.h"

namespace palette {

// The keyboard reaches the swatches that show a colour: the 11 examples while they are shown,
// else the saved colours 0 to `ultimo`. This is the last of them, or below 0 when there is none.
int lastReachable(bool examplesShown, int ultimo);

// The swatch a key leads to from swatch `from`. Left and Right move within a row of 11, Up and
// Down to the same column of the other row (or the last reachable swatch of that row), Home and
// End to the first and last reachable swatch. A key that leads nowhere keeps `from`; with nothing
// reachable every key leads to swatch 0.
int swatchAfterKey(int from, forms::Key key, bool examplesShown, int ultimo);

}  // namespace palette
