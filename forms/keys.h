#pragma once

#include "forms/control.h"
#include "forms/window.h"

namespace forms {

// A key pressed while `control` has the focus, as every binding delivers it: a bar steps by one
// for an arrow or a page key (Left and Up towards its minimum) and goes to its ends for Home and
// End; a label hands the arrows, Home, End, Space and Enter to its key event; a picture that can be
// clicked is pressed by Space or Enter. A covered control takes no keys. Returns whether the key
// was the control's, so that the binding leaves the keys that were not to the toolkit.
bool pressKey(Window& window, Control& control, Key key);

}  // namespace forms
