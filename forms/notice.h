#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

// Something the user should know once an action is over: a refused save, a colour file that could
// not be read. The text is one line in the user's language, naming the file and the cause. `near`
// is the control whose action it concerns, if any; the binding shows the text beside it.
struct Notice {
    std::string text;
    const Control* near = nullptr;
};

}  // namespace forms
