#pragma once

#include "forms/control.h"
#include "forms/window.h"

namespace forms {

// Whether Tab stops at the control now: a stop of the window's keyboard order that nothing in
// front of it covers. A binding gives the control's widget the focus only from the keyboard then.
bool isTabStop(const Window& window, const Control& control);

// Whether the control can hold the focus now: a Tab stop that is shown and, for a button, enabled.
bool takesFocus(const Window& window, const Control& control);

// Whether a click gives the control the focus: a swatch takes it only from the keyboard, so a
// click leaves it where it was.
bool clickTakesFocus(const Control& control);

// Where the keyboard focus goes when the window changes under it. A control that can no longer
// hold it (a button that disabled itself, a panel that closed) hands it to the next one in the
// keyboard order that can; while a panel covers part of the window, the control that had the
// focus when it opened is remembered, and gets the focus back once nothing is covered any more.
class FocusKeeper final {
public:
    explicit FocusKeeper(const Window& window) : window_(window) {}

    // After each of the program's procedures, with the control of the keyboard order that holds
    // the focus (or held it until it was hidden), or null when the focus is outside the window:
    // the control the focus must move to, or null to leave it where it is.
    Control* follow(Control* focused);

    // The next control after `from` in the keyboard order that can take the focus, round the end.
    Control* nextAfter(const Control* from) const;

private:
    const Window& window_;
    bool covering_ = false;
    Control* uncovered_ = nullptr;  // where the focus was when the covering began
};

}  // namespace forms
