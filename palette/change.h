#pragma once

#include <array>

#include "forms/colour_word.h"
#include "palette/colour_file.h"

namespace palette {

// What a swatch holds: a saved colour, an example, or nothing.
enum class Holds { Saved, Example, Nothing };

// What the palette shows. Its swatches' colours and borders, its buttons' states and its one Tab
// stop are drawn from this alone, once at the end of each operation.
struct Shown {
    // Each swatch's colour; the button face where it shows nothing.
    std::array<forms::ColourWord, savedSlots> colours;
    int selected = -1;      // the swatch shown without a border, or -1
    bool examples = false;  // the 11 examples instead of the saved colours
    int tabStop = 0;        // the swatch that holds the palette's one stop in the keyboard order

    Shown() { colours.fill(forms::system_colour::buttonFace); }

    Holds holds(int swatch) const {
        if (colours[swatch].isSystem()) return Holds::Nothing;
        return examples && swatch < exampleSlots ? Holds::Example : Holds::Saved;
    }
    // The delete button is enabled while a saved colour is selected, and only then.
    bool canDelete() const { return selected >= 0 && !examples; }

    friend bool operator==(const Shown&, const Shown&) = default;
};

// What one operation of the palette changed, told once when it ends, however often the bars it
// set called the palette back meanwhile.
struct Change {
    Shown before;
    Shown after;

    // The swatch shows another colour, holds something else, or was selected or deselected.
    bool swatchChanged(int swatch) const {
        return before.colours[swatch] != after.colours[swatch] ||
               before.holds(swatch) != after.holds(swatch) ||
               (before.selected == swatch) != (after.selected == swatch);
    }
    bool modeChanged() const { return before.examples != after.examples; }
    bool selectionChanged() const { return before.selected != after.selected; }
    bool tabStopMoved() const { return before.tabStop != after.tabStop; }
    bool any() const { return before != after; }
};

}  // namespace palette
