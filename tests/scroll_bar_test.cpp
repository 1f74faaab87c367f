/*
 * Checks the event rules of the form controls and the window. A scroll bar, a label and an outer
 * size react only when the value given differs from the one held, and events run synchronously,
 * inside the call that caused them. A handler may therefore set other properties, or the same ones
 * again, and the nesting ends once a call finds nothing left to change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "forms/controls.h"
#include "forms/window.h"

namespace {

// The handler captures this, so a Recorder must stay where it was built: a copied handler would
// still write to the first object.
struct Recorder {
    forms::ScrollBar bar;
    std::vector<int> seen;  // the value at each change event
    explicit Recorder(int maximum = 255) {
        bar.designRange(maximum);
        bar.onChange = [this] { seen.push_back(bar.value()); };
    }
};

TEST(ScrollBar, RaisesChangeInsideSetValueOnlyWhenTheValueDiffers) {
    Recorder r;
    r.bar.setValue(0);
    EXPECT_TRUE(r.seen.empty()) << "an equal value raises nothing";
    r.bar.setValue(7);
    ASSERT_EQ(r.seen, std::vector<int>{7}) << "raised synchronously, with the new value in place";
    r.bar.setValue(7);
    EXPECT_EQ(r.seen.size(), 1u);
}

TEST(ScrollBar, StepsAndReleasesAreTheUsersOnlyWayIn) {
    Recorder r(100);
    r.bar.stepBy(+1);
    r.bar.stepBy(+1);
    r.bar.stepBy(-1);
    EXPECT_EQ(r.seen, (std::vector<int>{1, 2, 1})) << "a step is 1, arrows and trough alike";
    r.bar.release(1);
    EXPECT_EQ(r.seen.size(), 3u) << "a thumb let go where it started raises nothing";
    r.bar.release(60);
    EXPECT_EQ(r.seen.back(), 60);
}

TEST(ScrollBar, StaysWithinItsRange) {
    Recorder r(100);
    r.bar.stepBy(-1);
    EXPECT_TRUE(r.seen.empty()) << "a step below the minimum changes nothing";
    // 500 is cut to the maximum, 100, and raises one event. The step after it starts at 100, stays
    // there and raises none, so seen holds a single entry.
    r.bar.setValue(500);
    EXPECT_EQ(r.bar.value(), 100);
    r.bar.stepBy(+1);
    EXPECT_EQ(r.seen, std::vector<int>{100});
}

TEST(ScrollBar, AChangeHandlerThatSetsAnotherBarRunsItsHandlerFirst) {
    // Both bars get their own handlers below in place of the Recorder's, so seen is not filled
    // here.
    Recorder a, b;
    std::vector<char> order;
    a.bar.onChange = [&] {
        order.push_back('a');
        b.bar.setValue(3);
        order.push_back('A');
    };
    b.bar.onChange = [&] { order.push_back('b'); };
    a.bar.setValue(1);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'A'}));
}

TEST(Controls, RecordAChangeOnlyWhenAPropertyDiffers) {
    forms::Label label;
    label.setCaption("");
    EXPECT_FALSE(label.takeChanged());
    label.setCaption("12");
    EXPECT_TRUE(label.takeChanged());
    EXPECT_FALSE(label.takeChanged()) << "taken once";
}

TEST(Controls, ADisabledOrHiddenButtonDeliversNoClick) {
    forms::Button button;
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    button.click();
    button.setEnabled(false);
    button.click();
    // Enabled again first, so that the third click is stopped by the hidden state alone.
    button.setEnabled(true);
    button.setVisible(false);
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, SwatchArrayEventsCarryTheIndex) {
    forms::ControlArray<forms::Label, 22> swatches;
    std::vector<int> clicked, moved;
    swatches.onClick([&](int i) { clicked.push_back(i); });
    swatches.onMouseMove([&](int i) { moved.push_back(i); });
    swatches[10].onClick();
    swatches[11].onClick();
    swatches[21].onMouseMove();
    EXPECT_EQ(clicked, (std::vector<int>{10, 11}));
    EXPECT_EQ(moved, std::vector<int>{21});
}

TEST(Window, SettingTheOuterSizeRaisesResizeNestedUntilNothingChanges) {
    forms::Window window({"w", forms::ColourWord{0}, 100, 100, ""});
    int resizes = 0;
    window.onResize = [&] {
        ++resizes;
        window.setOuterWidth(5625);
        window.setOuterHeight(6465);
    };
    // Event 1 comes from 9000 by 9000. Its setOuterWidth(5625) raises event 2, whose width call
    // finds 5625 in place and whose setOuterHeight(6465) raises event 3. There both calls change
    // nothing, and so do those left over on the way back.
    window.resized(9000, 9000, forms::WindowState::Normal);
    EXPECT_EQ(window.outerWidth(), 5625);
    EXPECT_EQ(window.outerHeight(), 6465);
    EXPECT_EQ(resizes, 3) << "the desktop's resize, then one nested resize per changed side";
}

}  // namespace
