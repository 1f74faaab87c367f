#pragma once

#include "forms/colour_word.h"

namespace ui {

// The three inks' colours: their bars' share labels, their pipes and their tube fills.
inline constexpr forms::ColourWord kMagenta{0x00FF00FFu}, kYellow{0x0000FFFFu}, kCyan{0x00FFFF00u};

}  // namespace ui
