/*
 * Moves the three light bars of a started window and reads back what the form shows: captions,
 * beams, the colour of Shape2 and the swatch selection. Each test builds its own window from two
 * saved colours and drives it through setValue or a swatch click. The controls are compared
 * straight afterwards, so the bars' change handling must be done by the time setValue returns.
 * Colour words hold red in the lowest byte, then green, then blue.
 */
#include <gtest/gtest.h>

#include "support/started_window.h"
#include "ui/form1.h"

namespace {

using forms::ColourWord;

// Two saved colours, so that a bar's move has a selection to end.
struct Started : testing_support::StartedWindow {
    Started() : StartedWindow({.colora = " 10, 20, 30\r\n 40, 50, 60\r\n"}) {}
};

TEST(LightPanel, EachBarShowsItsValueItsBeamAndTheSeenColour) {
    struct Case {
        const char* name;
        int r, g, b;
        const char *red, *green, *blue;
        bool beams[3];
        // Compared only where the beam is visible; a zero beside a false in beams is a filler. A
        // beam's colour is its bar's value in its own byte, so green 128 gives 128 * 256 = 0x8000.
        std::uint32_t colours[3];
        std::uint32_t seen;
    };
    const Case cases[] = {
        {"red 1", 1, 0, 0, "1", "0", "0", {true, false, false}, {0x1, 0, 0}, 0x000001},
        {"green 128", 0, 128, 0, "0", "128", "0", {false, true, false}, {0, 0x8000, 0}, 0x008000},
        {"all 255",
         255,
         255,
         255,
         "255",
         "255",
         "255",
         {true, true, true},
         {0xFF, 0xFF00, 0xFF0000},
         0xFFFFFF},
    };
    for (const Case& c : cases) {
        Started s;
        auto& f = s.form;
        f.HScroll1.setValue(c.r);
        f.HScroll2.setValue(c.g);
        f.HScroll3.setValue(c.b);
        EXPECT_EQ(f.Label1.caption(), c.red) << c.name;
        EXPECT_EQ(f.Label2.caption(), c.green) << c.name;
        EXPECT_EQ(f.Label3.caption(), c.blue) << c.name;
        const forms::Line* beams[] = {&f.Line1, &f.Line2, &f.Line3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(beams[i]->visible(), c.beams[i]) << c.name << " beam " << i;
            if (c.beams[i]) {
                EXPECT_EQ(beams[i]->colour(), ColourWord{c.colours[i]}) << c.name;
            }
        }
        EXPECT_EQ(f.Shape2.backColour(), ColourWord{c.seen}) << c.name;
    }
}

TEST(LightPanel, ABarBackAtZeroHidesItsBeamAndKeepsItsColour) {
    Started s;
    // Green stays at 7 so that the seen colour ends as 7 * 256 = 1792, not as black, once red is
    // back at zero.
    s.form.HScroll2.setValue(7);
    s.form.HScroll1.setValue(9);
    s.form.HScroll1.setValue(0);
    EXPECT_FALSE(s.form.Line1.visible());
    EXPECT_EQ(s.form.Line1.colour(), ColourWord{9});
    EXPECT_EQ(s.form.Label1.caption(), "0");
    EXPECT_EQ(s.form.Shape2.backColour(), ColourWord{7 * 256});
}

TEST(LightPanel, ALightChangeEndsTheSwatchSelection) {
    Started s;
    s.form.palette.Label7_Click(1);
    ASSERT_EQ(s.form.Label7[1].border(), forms::Border::None);
    ASSERT_TRUE(s.form.Command4.enabled());
    // One more than the loaded value is a real change: the click set blue to 60, so the bar goes
    // to 61.
    s.form.HScroll3.setValue(s.form.HScroll3.value() + 1);
    EXPECT_EQ(s.form.Label7[1].border(), forms::Border::Single);
    EXPECT_FALSE(s.form.Command4.enabled());
}

}  // namespace
