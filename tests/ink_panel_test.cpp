/*
 * Sets the three ink bars and compares the surface's whole list of drawing operations, along with
 * the share labels, against expected values. The helpers build that list in drawing order, so a
 * missing, extra or misplaced operation fails the comparison. Other tests use the surface's
 * revision number and a hand-drawn mark to tell whether a redraw took place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/started_window.h"
#include "ui/form1.h"

namespace {

using forms::ColourWord;
using forms::DrawOp;
using Op = DrawOp::Kind;

constexpr ColourWord kText = forms::system_colour::buttonText;

struct Started : testing_support::StartedWindow {
    using StartedWindow::StartedWindow;
    // The amounts come as cyan, yellow, magenta and go to the bars one at a time, so intermediate
    // mixtures can occur before the last call.
    void set(int c, int y, int m) {
        form.HScroll4.setValue(c);
        form.HScroll5.setValue(y);
        form.HScroll6.setValue(m);
    }
};

DrawOp outline(float x1, float y1, float x2, float y2) {
    return {Op::OutlineBox, x1, y1, x2, y2, kText, {}, false};
}
DrawOp fill(float x1, float y1, float x2, float y2, std::uint32_t colour) {
    return {Op::FilledBox, x1, y1, x2, y2, ColourWord{colour}, {}, false};
}

// The drawing that every redraw holds, around the fills it is given.
std::vector<DrawOp> redraw(std::vector<DrawOp> tubeFills, std::vector<DrawOp> bucketFill) {
    // The tubes stand from left to right as magenta, yellow, cyan, the reverse of the order in
    // which the bars are set.
    std::vector<DrawOp> ops = {outline(2200, 3470, 2500, 4500), outline(2500, 3470, 2800, 4500),
                               outline(2800, 3470, 3100, 4500)};
    ops.insert(ops.end(), tubeFills.begin(), tubeFills.end());
    // The white fill comes before the mixture, so the part of the bucket above the ink shows
    // white.
    ops.push_back(fill(3350, 3470, 4250, 4500, 0xFFFFFF));
    ops.push_back(outline(3350, 3470, 4250, 4500));
    ops.insert(ops.end(), bucketFill.begin(), bucketFill.end());
    // A text has no far corner, so its start point is repeated as the second one. The last heading
    // is not bold.
    for (auto [x, y, s, bold] : {std::tuple{1600, 200, "M E Z C L A   A D I T I V A", true},
                                 {1100, 2900, "M E Z C L A   S U S T R A C T I V A", true},
                                 {130, 500, "Brillo", false},
                                 {1700, 3090, "(Excepto escala de grises)", false},
                                 {235, 3250, "%", false},
                                 {4500, 760, "Color visto", false}})
        ops.push_back({Op::Text, float(x), float(y), float(x), float(y), kText, s, bold});
    return ops;
}

TEST(InkPanel, RedrawsTheWholeSurfaceFromTheThreeAmounts) {
    struct Case {
        const char* name;
        int c, y, m;
        const char *cyan, *yellow, *magenta;
        std::vector<DrawOp> expected;
    };
    // Each tube's fill rises 10 twips per unit from 4485, and the bucket's rises 10/3 per unit of
    // the total. Cyan 100 gives 4485 - 1000 = 3485 in the tube and 4485 - 333.33 = 4151.67 in the
    // bucket; 300 units in all bring the bucket to 3485. Colour words hold red in the low byte, so
    // 0xFFFF00 is cyan.
    const Case cases[] = {
        {"cyan 100", 100, 0, 0, "100", "0", "0",
         redraw({fill(2835, 3485, 3080, 4485, 0xFFFF00)},
                {fill(3365, 4151.6665f, 4235, 4485, 0xFFFF00)})},
        {"all 100", 100, 100, 100, "33.33333", "33.33333", "33.33333",
         redraw({fill(2215, 3485, 2490, 4485, 0xFF00FF), fill(2535, 3485, 2785, 4485, 0x00FFFF),
                 fill(2835, 3485, 3080, 4485, 0xFFFF00)},
                {fill(3365, 3485, 4235, 4485, 0x242424)})},
        // The bucket's top is the single 4485 - 10/3, not a whole twip.
        {"cyan 1", 1, 0, 0, "100", "0", "0",
         redraw({fill(2835, 4475, 3080, 4485, 0xFFFF00)},
                {fill(3365, 4481.6665f, 4235, 4485, 0xFFFF00)})},
    };
    for (const Case& c : cases) {
        // A fresh window for each case keeps the previous amounts out of the result.
        Started s;
        s.set(c.c, c.y, c.m);
        EXPECT_EQ(s.form.window.surface().ops(), c.expected) << c.name;
        EXPECT_EQ(s.form.Label4.caption(), c.cyan) << c.name;
        EXPECT_EQ(s.form.Label5.caption(), c.yellow) << c.name;
        EXPECT_EQ(s.form.Label6.caption(), c.magenta) << c.name;
    }
}

TEST(InkPanel, TheShareLabelsWriteTheSeparatorTheWindowWasGiven) {
    Started s({.decimalSeparator = ','});
    // One part in three and two in three give shares with decimals, and the zero share shows that
    // a whole number gets no separator.
    s.set(1, 2, 0);
    EXPECT_EQ(s.form.Label4.caption(), "33,33333");
    EXPECT_EQ(s.form.Label5.caption(), "66,66666");
    EXPECT_EQ(s.form.Label6.caption(), "0");
}

// A page learns the separator after its window opens: the shares shown and spoken take it at once,
// and the surface is not drawn again for it.
TEST(InkPanel, ASeparatorLearntLaterReachesTheSharesAlreadyShown) {
    Started s;
    s.set(1, 2, 0);
    // Taken after the bars are set, so the later comparison covers the change of separator alone.
    const auto revision = s.form.window.surface().revision();
    s.form.setDecimalSeparator(',');
    EXPECT_EQ(s.form.Label4.caption(), "33,33333");
    EXPECT_EQ(s.form.Label5.caption(), "66,66666");
    // The spoken form is shortened to one decimal but must use the new separator too.
    EXPECT_NE(s.form.Label4.spoken().find("33,3 por ciento"), std::string::npos)
        << s.form.Label4.spoken();
    EXPECT_EQ(s.form.window.surface().revision(), revision);
    // New amounts must keep the learnt comma rather than return to the point.
    s.set(1, 1, 1);
    EXPECT_EQ(s.form.Label4.caption(), "33,33333");
}

TEST(InkPanel, BackToZeroLeavesEmptyTubesAWhiteBucketAndTheHeadings) {
    Started s;
    // Moves away from zero first, so that the next call is a real change and has a fill to remove.
    s.set(40, 0, 0);
    s.set(0, 0, 0);
    EXPECT_EQ(s.form.window.surface().ops(), redraw({}, {}));
    // With no ink the total is zero, and the share must still read as 0 rather than the result of
    // a division by zero.
    EXPECT_EQ(s.form.Label4.caption(), "0");
    EXPECT_FALSE(s.form.window.surface().bold());
}

TEST(InkPanel, SettingABarToItsOwnValueRedrawsNothing) {
    Started s;
    s.set(10, 20, 30);
    // No fill for 10, 20, 30 starts at 4125: the tubes start at 4385, 4285 and 4185, the bucket at
    // 4285. The mark can therefore be told from the drawing.
    s.form.window.surface().filledBox(3365, 4125, 4235, 4125, ColourWord{0});  // a mark
    const auto revision = s.form.window.surface().revision();
    s.set(10, 20, 30);
    EXPECT_EQ(s.form.window.surface().revision(), revision);
    EXPECT_EQ(s.form.window.surface().ops().back().y1, 4125) << "the mark stays";
}

// The counterpart of the test above: one bar that really changes must rebuild the list, so an
// operation added by hand disappears.
TEST(InkPanel, AnInkChangeClearsEveryOtherMark) {
    Started s;
    s.form.window.surface().filledBox(3365, 4125, 4235, 4125, ColourWord{0});
    s.set(0, 5, 0);
    for (const DrawOp& op : s.form.window.surface().ops()) EXPECT_NE(op.y1, 4125);
}

}  // namespace
