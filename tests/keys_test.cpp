// The keys a control takes while it has the focus, for every binding.
#include "forms/keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/controls.h"
#include "forms/window.h"

namespace {

using forms::Key;

// Checks which keys forms::pressKey takes for each kind of control, by its return value and by
// what the control then did. The fixture is a small window with one control of each sort, whose
// handlers count clicks or collect keys, and a panel that can be shown over some of them. Each
// test makes its own fixture, so no value or count carries over.
struct Keys {
    forms::Window window{{"v", forms::ColourWord{}, 3000, 3000, ""}};
    forms::ScrollBar bar;
    forms::Label swatch, plain, panel;
    forms::Picture close, eye;
    forms::Button button;
    std::vector<Key> swatchKeys;
    int closes = 0, clicks = 0;

    Keys() {
        bar.place("bar", {0, 0, 600, 300});
        bar.designRange(100);
        // Midway in the range, so that a step either way and a jump to either end all give a
        // different value.
        bar.setValue(50);
        swatch.place("swatch", {0, 400, 255, 180});
        swatch.onKey = [this](Key k) { swatchKeys.push_back(k); };
        plain.place("plain", {0, 700, 255, 180});
        close.place("close", {1000, 0, 150, 150});
        close.onClick = [this] { ++closes; };
        eye.place("eye", {1000, 200, 150, 150});
        button.place("button", {1000, 400, 300, 300});
        button.onClick = [this] { ++clicks; };
        // Spans 0 to 900 both ways, over the bar and the labels, while the pictures and the button
        // start at x 1000 and stay clear of it.
        panel.place("panel", {0, 0, 900, 900});
        panel.design(false);
        window.stacking() = {&bar, &swatch, &plain, &close, &eye, &button, &panel};
    }
};

TEST(Keys, ABarStepsByOneForArrowsAndPageKeysAndGoesToItsEnds) {
    struct Row {
        Key key;
        int value;
    };
    const Row rows[] = {
        {Key::Left, 49},     {Key::Up, 49},  {Key::PageUp, 49}, {Key::Right, 51}, {Key::Down, 51},
        {Key::PageDown, 51}, {Key::Home, 0}, {Key::End, 100},   {Key::Space, 50}, {Key::Enter, 50},
    };
    for (const Row& row : rows) {
        // A new window for each key, so each step starts from 50.
        Keys k;
        const bool taken = forms::pressKey(k.window, k.bar, row.key);
        EXPECT_EQ(k.bar.value(), row.value) << static_cast<int>(row.key);
        // A key counts as taken exactly when it moved the bar: Space and Enter leave 50 and must
        // return false.
        EXPECT_EQ(taken, row.value != 50) << static_cast<int>(row.key);
    }
}

TEST(Keys, ALabelTakesTheArrowsHomeEndSpaceAndEnterIntoItsKeyEvent) {
    Keys k;
    for (const Key key :
         {Key::Left, Key::Right, Key::Up, Key::Down, Key::Home, Key::End, Key::Space, Key::Enter})
        EXPECT_TRUE(forms::pressKey(k.window, k.swatch, key)) << static_cast<int>(key);
    for (const Key key : {Key::PageUp, Key::PageDown})
        EXPECT_FALSE(forms::pressKey(k.window, k.swatch, key)) << "a page key, left to scroll";
    // Comparing the whole list also shows that the two page keys never reached the handler, and
    // that each other key arrived once and in order.
    EXPECT_EQ(k.swatchKeys, (std::vector<Key>{Key::Left, Key::Right, Key::Up, Key::Down, Key::Home,
                                              Key::End, Key::Space, Key::Enter}));
    EXPECT_FALSE(forms::pressKey(k.window, k.plain, Key::Left)) << "a label without a key event";
}

TEST(Keys, APictureThatCanBeClickedIsPressedBySpaceOrEnterAndButtonsAreTheToolkits) {
    Keys k;
    EXPECT_TRUE(forms::pressKey(k.window, k.close, Key::Space));
    EXPECT_TRUE(forms::pressKey(k.window, k.close, Key::Enter));
    EXPECT_FALSE(forms::pressKey(k.window, k.close, Key::Left));
    EXPECT_EQ(k.closes, 2);
    EXPECT_FALSE(forms::pressKey(k.window, k.eye, Key::Space)) << "a picture without a click";
    EXPECT_FALSE(forms::pressKey(k.window, k.button, Key::Enter));
    EXPECT_EQ(k.clicks, 0) << "each toolkit presses its own buttons";
}

TEST(Keys, ACoveredControlTakesNoKeys) {
    Keys k;
    k.panel.setVisible(true);
    EXPECT_FALSE(forms::pressKey(k.window, k.bar, Key::Right));
    EXPECT_FALSE(forms::pressKey(k.window, k.swatch, Key::Right));
    // The refusal must also leave no trace: the bar has not moved and the label's handler has not
    // run.
    EXPECT_EQ(k.bar.value(), 50);
    EXPECT_TRUE(k.swatchKeys.empty());
    EXPECT_TRUE(forms::pressKey(k.window, k.close, Key::Space)) << "not under the panel";
}

}  // namespace
