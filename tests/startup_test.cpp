/*
 * Checks what the main window has drawn, holds and measures once started, with its colour files
 * kept in memory. Constructing the fixture already sets the screen width, sends a first size and
 * activates the window, so a test can look at the result straight away. Tests that go further send
 * more resize or activation events to the same form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/started_window.h"
#include "ui/form1.h"

namespace {

using forms::DrawOp;
using Op = DrawOp::Kind;

using Started = testing_support::StartedWindow;

DrawOp outline(float x1, float y1, float x2, float y2) {
    return {Op::OutlineBox, x1, y1, x2, y2, forms::system_colour::buttonText, {}, false};
}
// A text has a single anchor point, so the recorded end repeats the start.
DrawOp text(float x, float y, const char* s, bool bold) {
    return {Op::Text, x, y, x, y, forms::system_colour::buttonText, s, bold};
}

TEST(StartUp, DrawsTheEmptyTubesTheBucketAndTheHeadingsInOrder) {
    Started s;
    // The order counts: the white fill has to come before the outline of the same rectangle, or it
    // would paint over it. The three tubes are 300 wide and share their edges at 2500 and 2800.
    const std::vector<DrawOp> expected = {
        outline(2200, 3470, 2500, 4500),
        outline(2500, 3470, 2800, 4500),
        outline(2800, 3470, 3100, 4500),
        {Op::FilledBox, 3350, 3470, 4250, 4500, forms::ColourWord{0xFFFFFFu}, {}, false},
        outline(3350, 3470, 4250, 4500),
        text(1600, 200, "M E Z C L A   A D I T I V A", true),
        text(1100, 2900, "M E Z C L A   S U S T R A C T I V A", true),
        text(130, 500, "Brillo", false),
        text(1700, 3090, "(Excepto escala de grises)", false),
        text(235, 3250, "%", false),
        text(4500, 760, "Color visto", false),
    };
    EXPECT_EQ(s.form.window.surface().ops(), expected);
    EXPECT_FALSE(s.form.window.surface().bold()) << "bold is off once the headings are printed";
}

// The copy of the theory text is checked where it is shown, by the information panel.
TEST(StartUp, LeavesTheControlsAsDesigned) {
    Started s;
    EXPECT_EQ(s.form.Label1.caption(), "0");
    EXPECT_EQ(s.form.Label4.caption(), "0");
    EXPECT_FALSE(s.form.Line1.visible());
    EXPECT_EQ(s.form.Shape2.backColour(), forms::system_colour::windowFrame);
    EXPECT_EQ(s.form.palette.ultimo, -1) << "an absent colour file holds no saved colour";
}

TEST(StartUp, CentresTheWindowHorizontally) {
    struct Case {
        const char* name;
        int screen;
        float left;
    };
    // The left edge is half of what the screen's width leaves beside the window's 5625: (15360 -
    // 5625) / 2 = 4867.5, and (3000 - 5625) / 2 = -1312.5. These halves are exact in a float, so
    // plain equality works.
    for (const Case& c :
         {Case{"full HD screen", 15360, 4867.5f}, Case{"screen as wide as the window", 5625, 0.0f},
          Case{"window wider than the screen", 3000, -1312.5f}}) {
        Started s({.screenWidth = c.screen});
        EXPECT_EQ(s.form.window.left(), c.left) << c.name;
    }
}

TEST(StartUp, TheWindowSpringsBackToItsSizeExceptWhenMinimised) {
    Started s;
    // Start-up sent 6000 by 7000, so this size shows that the resize handling has already run
    // once.
    EXPECT_EQ(s.form.window.outerWidth(), 5625);
    EXPECT_EQ(s.form.window.outerHeight(), 6465);
    s.form.window.resized(8000, 3000, forms::WindowState::Normal);  // the user drags the frame
    EXPECT_EQ(s.form.window.outerWidth(), 5625);
    EXPECT_EQ(s.form.window.outerHeight(), 6465);
    s.form.window.resized(2000, 400, forms::WindowState::Minimised);
    EXPECT_EQ(s.form.window.outerWidth(), 2000) << "a minimised window's size is left alone";
    s.form.window.resized(2000, 400, forms::WindowState::Normal);  // restored
    EXPECT_EQ(s.form.window.outerWidth(), 5625);
    EXPECT_EQ(s.form.window.outerHeight(), 6465);
}

TEST(StartUp, ActivationRunsOnce) {
    Started s;
    // The constructor has activated the window once, so this count already includes the start-up
    // drawing.
    const auto ops = s.form.window.surface().ops().size();
    s.form.window.activated();  // switching back to the program
    EXPECT_EQ(s.form.window.surface().ops().size(), ops);
}

}  // namespace
