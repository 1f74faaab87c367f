// The one rule by which a colour word reaches the screen in every binding: a system colour is
// resolved first, by the desktop's theme or the standard light scheme, and only then filtered.
#include "forms/screen_colour.h"

#include <gtest/gtest.h>

#include "forms/colour_word.h"

namespace {

using forms::ColourWord;
namespace sys = forms::system_colour;

// A filter that shows where it was applied: it swaps red and blue.
ColourWord swapped(ColourWord c) {
    return ColourWord::fromRgb(c.blue(), c.green(), c.red());
}

// A theme that is not the standard one, so that the test sees which was asked.
ColourWord theme(ColourWord system) {
    return system == sys::buttonFace ? ColourWord::fromRgb(10, 20, 30)
                                     : ColourWord::fromRgb(1, 2, 3);
}

TEST(ScreenColour, SystemColoursAreResolvedBeforeTheFilter) {
    struct Case {
        const char* name;
        ColourWord word;
        bool filtered;
        bool standard;  // the standard light scheme, else the theme
        ColourWord shown;
    };
    const Case cases[] = {
        {"own colour, no filter", ColourWord::fromRgb(255, 128, 0), false, true,
         ColourWord::fromRgb(255, 128, 0)},
        {"own colour, filtered", ColourWord::fromRgb(255, 128, 0), true, true,
         ColourWord::fromRgb(0, 128, 255)},
        {"button face of the light scheme", sys::buttonFace, false, true,
         ColourWord::fromRgb(0xEF, 0xEF, 0xEF)},
        {"window frame of the light scheme, filtered", sys::windowFrame, true, true,
         ColourWord::fromRgb(0x76, 0x76, 0x76)},
        {"button face of a theme, filtered", sys::buttonFace, true, false,
         ColourWord::fromRgb(30, 20, 10)},
        {"window text of a theme", sys::windowText, false, false, ColourWord::fromRgb(1, 2, 3)},
    };
    for (const Case& c : cases) {
        const forms::ColourFilter filter = c.filtered ? forms::ColourFilter(swapped) : nullptr;
        const ColourWord shown = c.standard ? forms::onScreen(c.word, sys::standard, filter)
                                            : forms::onScreen(c.word, theme, filter);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_FALSE(shown.isSystem()) << c.name << ": the filter never sees a system word";
    }
}

}  // namespace
