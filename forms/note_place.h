#pragma once

#include <algorithm>

#include "forms/pixels.h"

namespace forms {

// Where a note goes beside the control it speaks of: just below it, or above it when there is no
// room below, never past the window's edges. Sizes in the binding's pixels.
struct NotePlace {
    static constexpr int kGap = 3;      // between the control and the note
    static constexpr int kMargin = 2;   // the note keeps from the window's edges
    static constexpr int kPadding = 3;  // between the note's frame and its text
    // The note goes away by itself after this long, or at a click.
    static constexpr int kShownMilliseconds = 6000;

    // The widest a note may be, its frame included: it wraps its text to stay within this.
    static int widest(int windowWidth) { return std::max(1, windowWidth - 2 * kMargin); }

    // The note's top-left corner.
    static PixelRect place(const PixelRect& control, int width, int height, int windowWidth,
                           int windowHeight) {
        const int x = std::min(control.x, windowWidth - kMargin - width);
        int y = control.y + control.height + kGap;
        if (y + height > windowHeight - kMargin) y = control.y - kGap - height;
        return {std::max(kMargin, x), std::max(kMargin, y), width, height};
    }
};

}  // namespace forms
