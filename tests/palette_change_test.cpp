// What the palette tells after each operation: once, naming the swatches that look or say
// something else, however often the bars it set called it back meanwhile. The controls it marks
// for the binding are exactly those that end up different.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "palette/change.h"
#include "support/palette_window.h"
#include "support/started_window.h"
#include "ui/form1.h"

namespace {

using testing_support::PrintTo;

// One operation on a window with three saved colours, 0 to 2. The test throws away the marks that
// before leaves and compares those of act. Swatches and buttons are listed in the order in which
// the test collects them.
struct Row {
    const char* name;
    void (*before)(ui::Form1&);  // not looked at
    void (*act)(ui::Form1&);
    bool told;                  // whether the palette raised a change at all
    std::vector<int> swatches;  // the swatches it names
    bool mode, selection;
    std::vector<std::string> buttons;  // the palette's buttons that change state
};

// Stands in before for rows that start from the fresh window; the test calls that pointer without
// asking whether it is set.
void nothing(ui::Form1&) {}

// A button is listed only when its state flips. Selecting a first saved colour turns Command4 on,
// but going from one saved colour to another leaves it on, so that row lists none. Deleting the
// first of three names 0, 1 and 2: two colours move down one place and the last swatch falls
// empty.
const Row kRows[] = {
    {"ClickASavedColour",
     nothing,
     [](ui::Form1& f) { f.Label7[1].onClick(); },
     true,
     {1},
     false,
     true,
     {"Command4"}},
    {"ClickTheSelectedSwatchAgain",
     [](ui::Form1& f) { f.Label7[1].onClick(); },
     [](ui::Form1& f) { f.Label7[1].onClick(); },
     false,
     {},
     false,
     false,
     {}},
    {"ClickAnotherSavedColour",
     [](ui::Form1& f) { f.Label7[0].onClick(); },
     [](ui::Form1& f) { f.Label7[2].onClick(); },
     true,
     {0, 2},
     false,
     true,
     {}},
    {"ClickAnEmptySwatch",
     nothing,
     [](ui::Form1& f) { f.Label7[7].onClick(); },
     false,
     {},
     false,
     false,
     {}},
    {"ClickAnExample",
     [](ui::Form1& f) { f.Command5.click(); },
     [](ui::Form1& f) { f.Label7[4].onClick(); },
     true,
     {4},
     false,
     true,
     {}},
    {"MoveALightOffTheSelection",
     [](ui::Form1& f) { f.Label7[1].onClick(); },
     [](ui::Form1& f) { f.HScroll1.setValue(f.HScroll1.value() + 1); },
     true,
     {1},
     false,
     true,
     {"Command4"}},
    {"MoveALightWithNothingSelected",
     nothing,
     [](ui::Form1& f) { f.HScroll1.setValue(9); },
     false,
     {},
     false,
     false,
     {}},
    {"MoveAnInkKeepsTheSelection",
     [](ui::Form1& f) { f.Label7[1].onClick(); },
     [](ui::Form1& f) { f.HScroll4.setValue(f.HScroll4.value() + 1); },
     false,
     {},
     false,
     false,
     {}},
    {"ShowTheExamples",
     nothing,
     [](ui::Form1& f) { f.Command5.click(); },
     true,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     true,
     false,
     {"Command5", "Command6"}},
    {"CloseTheExamples",
     [](ui::Form1& f) { f.Command5.click(); },
     [](ui::Form1& f) { f.Command6.click(); },
     true,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     true,
     false,
     {"Command5", "Command6"}},
    {"SaveTheSeenColour",
     [](ui::Form1& f) { f.HScroll2.setValue(7); },
     [](ui::Form1& f) { f.Command3.click(); },
     true,
     {3},
     false,
     false,
     {}},
    {"DeleteTheFirstColour",
     [](ui::Form1& f) { f.Label7[0].onClick(); },
     [](ui::Form1& f) { f.Command4.click(); },
     true,
     {0, 1, 2},
     false,
     true,
     {"Command4"}},
    {"ReloadTheSameColours",
     nothing,
     [](ui::Form1& f) { f.palette.guardados(); },
     false,
     {},
     false,
     false,
     {}},
};

class PaletteChange : public testing::TestWithParam<Row> {};

TEST_P(PaletteChange, IsToldOnceAndMarksOnlyWhatChanged) {
    const Row& row = GetParam();
    testing_support::StartedWindow w({.colora = testing_support::savedFile(3)});
    // Has to be in place before row.before runs, since some rows already show the examples there.
    w.files.files["colorpre"] = testing_support::examplesFile();
    ui::Form1& f = w.form;
    row.before(f);
    // Taking a mark also clears it, so what start-up and row.before changed is gone and the marks
    // read later come from act alone.
    for (forms::Control* control : f.window.stacking()) control->takeChanged();
    std::vector<palette::Change> told;
    // Kept and called by the recorder put in its place, so the form still does its own part on a
    // change while the test counts.
    auto speak = std::move(f.palette.onChange);
    f.palette.onChange = [&](const palette::Change& change) {
        told.push_back(change);
        speak(change);
    };

    row.act(f);

    // Stops the test here when the count is wrong, because told[0] is read below. A row that bars
    // call back several times still has to give one.
    ASSERT_EQ(told.size(), row.told ? 1u : 0u);
    std::vector<int> named, marked;
    for (int i = 0; i < 22; ++i) {
        if (row.told && told[0].swatchChanged(i)) named.push_back(i);
        // Taken for rows that tell nothing as well: there both lists must stay empty, so a swatch
        // marked without a change being told fails the test.
        if (f.Label7[i].takeChanged()) marked.push_back(i);
    }
    EXPECT_EQ(named, row.swatches);
    EXPECT_EQ(marked, row.swatches) << "the swatches the binding must show anew";
    if (row.told) {
        EXPECT_EQ(told[0].modeChanged(), row.mode);
        EXPECT_EQ(told[0].selectionChanged(), row.selection);
        // The change has to carry the state the palette ended in, not one seen halfway while the
        // bars were still calling back.
        EXPECT_EQ(told[0].after, f.palette.shown());
    }
    std::vector<std::string> buttons;
    // This order decides the order of the names in the rows: Command5 stands before Command6.
    for (forms::Button* button : {&f.Command3, &f.Command4, &f.Command5, &f.Command6})
        if (button->takeChanged()) buttons.push_back(button->name());
    EXPECT_EQ(buttons, row.buttons);
}

INSTANTIATE_TEST_SUITE_P(Operations, PaletteChange, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
