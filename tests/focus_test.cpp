// Where the keyboard focus goes when the window changes under it, for every binding.
#include "forms/focus.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/controls.h"
#include "forms/window.h"

namespace {

// A bar, a button, a hidden bar, a second button and a swatch in the keyboard order, and a panel
// that covers the bars when it is shown, with its close picture.
struct Small {
    forms::Window window{{"v", forms::ColourWord{}, 3000, 3000, ""}};
    forms::ScrollBar bar, hidden;
    forms::Button first, second;
    forms::Label swatch, panel;
    forms::Picture close;

    Small() {
        bar.place("bar", {0, 0, 600, 300});
        first.place("first", {0, 1000, 300, 300});
        hidden.place("hidden", {0, 400, 600, 300});
        hidden.design(false);
        second.place("second", {1000, 1000, 300, 300});
        swatch.place("swatch", {2000, 2000, 255, 180});
        panel.place("panel", {0, 0, 1000, 800});
        panel.design(false);
        close.place("close", {800, 0, 150, 150});
        close.design(false);
        // The panel comes after the bars and before the close picture. It spans 0..1000 by 0..800,
        // so it covers both bars (the hidden one ends at 700) and leaves the buttons, which start
        // at 1000, and the picture above it free.
        window.stacking() = {&bar, &hidden, &first, &second, &swatch, &panel, &close};
        // The panel is left out, since it never holds the focus. The close picture is last, so the
        // control after it is found by wrapping round to the bar.
        window.tabOrder() = {&bar, &hidden, &first, &second, &swatch, &close};
    }
    // Panel and picture change together; the hidden bar is not touched and stays hidden
    // throughout.
    void openPanel(bool open) {
        panel.setVisible(open);
        close.setVisible(open);
    }
};

TEST(Focus, TabStopsAreTheUncoveredStopsAndTheFocusNeedsThemShownAndEnabled) {
    Small s;
    // A disabled button tells the two questions apart: it remains a tab stop but cannot take the
    // focus.
    s.second.setEnabled(false);
    s.swatch.setTabStop(false);
    s.openPanel(true);
    struct Row {
        const char* name;
        const forms::Control& control;
        bool stop, takes;
    };
    const Row rows[] = {
        {"a covered bar", s.bar, false, false},
        {"a hidden bar, covered", s.hidden, false, false},
        {"a button", s.first, true, true},
        {"a disabled button", s.second, true, false},
        {"a swatch that is no stop", s.swatch, false, false},
        {"the panel's close picture", s.close, true, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(forms::isTabStop(s.window, row.control), row.stop) << row.name;
        EXPECT_EQ(forms::takesFocus(s.window, row.control), row.takes) << row.name;
    }
    // This call gets no window, so covering plays no part: the bar below still lies under the open
    // panel and the answer is true.
    EXPECT_FALSE(forms::clickTakesFocus(s.swatch)) << "a swatch takes the focus from keys only";
    EXPECT_TRUE(forms::clickTakesFocus(s.bar));
}

// An empty name matches no control and gives null, which the rows use both for a focus outside the
// window and for no move. The pointer is into `s` and lasts only as long as it does.
forms::Control* named(Small& s, const std::string& name) {
    for (forms::Control* c : s.window.stacking())
        if (c->name() == name) return c;
    return nullptr;
}

TEST(Focus, AControlThatCanNoLongerHoldItHandsItOnInTheKeyboardOrder) {
    struct Row {
        const char* name;
        void (*change)(Small&);
        const char* focused;   // "": the focus is outside the window
        const char* expected;  // "": it stays where it is
    };
    const Row rows[] = {
        {"nothing changed", [](Small&) {}, "first", ""},
        {"a button disabled itself, the hidden bar passed over",
         [](Small& s) { s.first.setEnabled(false); }, "first", "second"},
        {"a button disabled itself with the next one disabled too",
         [](Small& s) {
             s.first.setEnabled(false);
             s.second.setEnabled(false);
         },
         "first", "swatch"},
        {"the last hands it on round the end", [](Small& s) { s.swatch.setVisible(false); },
         "swatch", "bar"},
        {"a swatch that is no stop any more", [](Small& s) { s.swatch.setTabStop(false); },
         "swatch", "bar"},
        {"the focus outside the window stays there", [](Small& s) { s.first.setEnabled(false); },
         "", ""},
        {"nothing can take it",
         [](Small& s) {
             // With the hidden bar and the close picture already out of sight, these four are all
             // that could take the focus.
             s.bar.setVisible(false);
             s.first.setEnabled(false);
             s.second.setEnabled(false);
             s.swatch.setVisible(false);
         },
         "first", ""},
    };
    for (const Row& row : rows) {
        // Built anew for each row, so neither a disabled control nor what the keeper has seen
        // carries over to the next.
        Small s;
        forms::FocusKeeper keeper(s.window);
        forms::Control* focused = named(s, row.focused);
        // The keeper must see the focus before the change; null means that nothing has to move
        // yet.
        ASSERT_EQ(keeper.follow(focused), nullptr) << row.name;
        row.change(s);
        EXPECT_EQ(keeper.follow(focused), named(s, row.expected)) << row.name;
    }
}

TEST(Focus, AfterAPanelTheFocusGoesBackWhereItWasWhenThePanelOpened) {
    struct Row {
        const char* name;
        void (*whileOpen)(Small&);
        const char* expected;
    };
    const Row rows[] = {
        {"the control is there to take it", [](Small&) {}, "first"},
        {"it cannot take it any more: the one after the close picture takes it",
         [](Small& s) { s.first.setEnabled(false); }, "bar"},
    };
    for (const Row& row : rows) {
        Small s;
        forms::FocusKeeper keeper(s.window);
        // This call has to come before the panel opens: later only the close picture is passed in,
        // so the keeper itself must remember the first button.
        keeper.follow(&s.first);
        s.openPanel(true);
        EXPECT_EQ(keeper.follow(&s.first), nullptr) << row.name << ": the button is not covered";
        row.whileOpen(s);
        keeper.follow(&s.close);  // the user went on to the close picture
        s.openPanel(false);
        // With the first button disabled, the search starts from the close picture and wraps to
        // the bar; starting from the button would give the second one.
        EXPECT_EQ(keeper.follow(&s.close), named(s, row.expected)) << row.name;
    }
}

}  // namespace
