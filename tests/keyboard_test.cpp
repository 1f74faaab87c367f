// The palette row by keyboard: where each key leads, the one Tab stop, and Space or Enter as a
// click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/control.h"
#include "palette/keyboard.h"
#include "support/memory_files.h"
#include "support/palette_window.h"
#include "support/started_window.h"
#include "ui/form1.h"

namespace {

using forms::Key;
using testing_support::PrintTo;

// Checks the palette's keyboard at three depths: the bare rule for which swatch a key leads to,
// then Space and Enter against a mouse click, then the single Tab stop as saved colours come and
// go. The rule is tested on plain numbers; the later tests send keys and clicks to a whole form
// over in-memory files and read back its bars, swatches and focus request. Tables hold the cases,
// and a parameterised test runs once for each row. The last test turns to the information panel
// and which controls it covers.
struct KeyRow {
    const char* name;
    int from;
    Key key;
    bool examples;
    // An index, not a count: 21 means all 22 swatches are filled and -1 that no colour is saved.
    // It does not matter while `examples` is set: EndAmongExamplesIsTheEleventh has 16 here and
    // still ends at 10.
    int ultimo;
    int to;
};

// Saved colours 0 to `ultimo`, or the 11 examples; the rows of 11 are 0-10 and 11-21.
constexpr KeyRow kKeys[] = {
    {"RightMovesOne", 3, Key::Right, false, 21, 4},
    {"LeftMovesOne", 3, Key::Left, false, 21, 2},
    {"LeftStopsAtTheRowsStart", 11, Key::Left, false, 21, 11},
    {"RightStopsAtTheRowsEnd", 10, Key::Right, false, 21, 10},
    {"RightStopsAtTheLastSavedColour", 4, Key::Right, false, 4, 4},
    {"DownGoesToTheSameColumn", 3, Key::Down, false, 21, 14},
    {"UpGoesToTheSameColumn", 14, Key::Up, false, 21, 3},
    {"UpStaysInTheUpperRow", 3, Key::Up, false, 21, 3},
    {"DownStaysInTheLowerRow", 14, Key::Down, false, 21, 14},
    {"DownPastTheLastGoesToTheLast", 7, Key::Down, false, 13, 13},
    {"DownWithAnEmptyLowerRowStays", 7, Key::Down, false, 10, 7},
    {"DownToTheOnlyColourOfTheLowerRow", 3, Key::Down, false, 11, 11},
    {"HomeGoesToTheFirst", 15, Key::Home, false, 21, 0},
    {"EndGoesToTheLastSavedColour", 2, Key::End, false, 16, 16},
    {"EndAmongExamplesIsTheEleventh", 2, Key::End, true, 16, 10},
    {"ExamplesHaveNoLowerRow", 4, Key::Down, true, 21, 4},
    {"ExamplesEndTheRowAtTen", 10, Key::Right, true, 21, 10},
    {"AStopPastTheColoursComesBackFirst", 15, Key::Left, true, 21, 9},
    {"NoColourLeadsToTheFirstSwatch", 5, Key::End, false, -1, 0},
    {"NoColourHomeIsTheFirstSwatch", 0, Key::Home, false, -1, 0},
};

class SwatchAfterKey : public testing::TestWithParam<KeyRow> {};

TEST_P(SwatchAfterKey, LeadsToTheSwatchThatShowsAColour) {
    const KeyRow& row = GetParam();
    // Down adds 11, held to the last colour: from 7 it would reach 18, so with `ultimo` 13 it
    // gives 13, and with 10, an empty lower row, it stays at 7. A start beyond the colours is
    // brought back before the key counts: 15 among the examples becomes 10, and Left makes it 9.
    EXPECT_EQ(palette::swatchAfterKey(row.from, row.key, row.examples, row.ultimo), row.to);
}

// The row's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, SwatchAfterKey, testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// The window with four saved colours, the second black, and the examples.
struct Window {
    // Declared before the form, which is built on it: members are made in this order and destroyed
    // in reverse, so the files outlive the form.
    testing_support::MemoryFiles files;
    ui::Form1 form{files, '.'};
    std::vector<std::string> events;  // the change events, in order, with the bar's value

    Window() {
        // Swatches 0 to 3, one colour to a line. The presses below count on the second being
        // black, the third grey and the fourth red.
        files.files["colora"] = " 10, 200, 30\r\n 0, 0, 0\r\n 128, 128, 128\r\n 255, 0, 0\r\n";
        files.files["colorpre"] = testing_support::examplesFile();
        form.window.resized(5625, 6465, forms::WindowState::Normal);
        form.window.activated();
        // Wrapped after activation, so changes made while the window starts are not recorded and
        // `events` begins empty.
        for (forms::ScrollBar* bar : {&form.HScroll1, &form.HScroll2, &form.HScroll3,
                                      &form.HScroll4, &form.HScroll5, &form.HScroll6}) {
            // The form's own handler is copied before it is replaced, and still runs. The event is
            // noted first, so a change that one bar causes in another is listed after its cause.
            // The lambda holds `this`, so a Window must stay where it was made.
            auto change = bar->onChange;
            bar->onChange = [this, bar, change] {
                events.push_back(bar->name() + "=" + std::to_string(bar->value()));
                change();
            };
        }
    }
    // Counts rather than finds, so that a second stop left behind by a move shows up.
    int tabStops() const {
        int stops = 0;
        for (const auto& swatch : form.Label7) stops += swatch.tabStop() ? 1 : 0;
        return stops;
    }
    // What a user can see after the input, and the order in which it came.
    std::string seen() const {
        // One flat text makes two windows comparable with a single EXPECT_EQ: the bar changes, a
        // "chosen" for each borderless swatch, "delete" while Command4 is enabled, then the
        // drawing.
        std::string all;
        for (const std::string& event : events) all += event + " ";
        for (const auto& swatch : form.Label7)
            all += swatch.border() == forms::Border::None ? "chosen " : "";
        all += form.Command4.enabled() ? "delete " : "";
        for (const forms::DrawOp& op : form.window.surface().ops())
            all += std::to_string(static_cast<int>(op.kind)) + ":" + std::to_string(op.x1) + "," +
                   std::to_string(op.y1) + " ";
        return all;
    }
};

struct PressRow {
    const char* name;
    int swatch;
    bool examples;
};
// With four colours saved, swatch 7 is empty. With the 11 examples shown, swatch 12 lies in the
// lower row, which they leave unused.
constexpr PressRow kPresses[] = {
    {"SavedColour", 0, false}, {"Black", 1, false},  {"Grey", 2, false},
    {"EmptySwatch", 7, false}, {"Example", 5, true}, {"LowerRowAmongTheExamples", 12, true},
    {"RedTwice", 3, false},
};

class SwatchPress : public testing::TestWithParam<PressRow> {};

TEST_P(SwatchPress, SpaceAndEnterActExactlyAsAClick) {
    const PressRow& row = GetParam();
    Window mouse, space, enter;
    // The three windows get the same preparation, so what differs afterwards can come only from
    // the click or the key.
    for (Window* w : {&mouse, &space, &enter}) {
        if (row.examples) w->form.Command5.click();
        if (row.swatch == 3) w->form.Label7[3].onClick();  // the second press changes no bar
        // Drops the changes made by the preparation, so the text compared holds just those of the
        // press itself.
        w->events.clear();
    }
    mouse.form.Label7[row.swatch].onClick();
    space.form.Label7[row.swatch].onKey(Key::Space);
    enter.form.Label7[row.swatch].onKey(Key::Enter);
    EXPECT_EQ(space.seen(), mouse.seen());
    EXPECT_EQ(enter.seen(), mouse.seen());
}

INSTANTIATE_TEST_SUITE_P(Swatches, SwatchPress, testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwatchKeys, TheArrowsMoveTheOneTabStopAndAskForTheFocus) {
    Window w;
    EXPECT_TRUE(w.form.Label7[0].tabStop());
    EXPECT_EQ(w.tabStops(), 1);
    w.form.Label7[0].onKey(Key::Right);
    // Each key goes to the swatch that holds the stop at that moment: 0 leads to 1, and from there
    // to 2.
    w.form.Label7[1].onKey(Key::Right);
    EXPECT_EQ(w.form.palette.tabStop(), 2);
    EXPECT_TRUE(w.form.Label7[2].tabStop());
    EXPECT_EQ(w.tabStops(), 1);
    EXPECT_EQ(w.form.window.takeFocusRequest(), &w.form.Label7[2]);
    EXPECT_TRUE(w.events.empty()) << "moving over the swatches loads nothing";
}

TEST(SwatchKeys, TheStopFollowsThePaletteOntoAColour) {
    Window w;
    // End leads to swatch 3, the last of four. Once that colour is deleted the last index is 2,
    // and the stop falls back to it.
    w.form.Label7[0].onKey(Key::End);
    w.form.Label7[3].onClick();
    w.form.Command4.click();  // the last colour goes
    EXPECT_EQ(w.form.palette.tabStop(), 2);
    EXPECT_EQ(w.tabStops(), 1);
    EXPECT_EQ(w.form.window.takeFocusRequest(), &w.form.Label7[3])
        << "only the key asked for the focus, the palette's change does not";
}

// The Tab stop on swatch `stop` of a window of `saved` colours; after `act`, it stands on `to`.
struct FollowRow {
    const char* name;
    // A count, while `stop` and `to` are indexes: 22 saved colours fill swatches 0 to 21.
    int saved;
    int stop;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the form
    // and files as arguments.
    void (*act)(ui::Form1&, testing_support::MemoryFiles&);
    int to;
};
const FollowRow kFollows[] = {
    // The page replaces "colora" with a file the user loads, and shows it.
    {"ColoraReplacedByAShorterFile", 22, 19,
     [](ui::Form1& f, testing_support::MemoryFiles& files) {
         files.files["colora"] = testing_support::savedFile(3);
         f.palette.startAfresh();
     },
     2},
    {"ThePalettesOwnProceduresFollowWithoutTheButtons", 22, 19,
     [](ui::Form1& f, testing_support::MemoryFiles& files) {
         // The file shrinks before the examples are opened and closed, so the way back meets three
         // colours and the stop must drop from 19 to 2.
         files.files["colora"] = testing_support::savedFile(3);
         f.palette.Command5_Click();
         f.palette.Command6_Click();
     },
     2},
    {"TheExamplesShown", 22, 19,
     [](ui::Form1& f, testing_support::MemoryFiles&) { f.Command5.click(); }, 10},
    {"TheExamplesClosedOverFewerColours", 3, 0,
     [](ui::Form1& f, testing_support::MemoryFiles&) {
         f.Command5.click();
         // Moves the stop to example 10, which has no saved colour under it when the examples
         // close over three.
         f.Label7[0].onKey(Key::End);
         f.Command6.click();
     },
     2},
    {"AnotherCopyEmptiedColora", 21, 19,
     [](ui::Form1& f, testing_support::MemoryFiles& files) {
         files.files["colora"] = "";
         f.Command3.click();  // the save finds the file empty and writes one colour
     },
     0},
    {"ASaveKeepsTheStop", 5, 3,
     [](ui::Form1& f, testing_support::MemoryFiles&) { f.Command3.click(); }, 3},
};

class TabStop : public testing::TestWithParam<FollowRow> {};

TEST_P(TabStop, StaysOnASwatchThatShowsAColour) {
    const FollowRow& row = GetParam();
    testing_support::StartedWindow w({.colora = testing_support::savedFile(row.saved)});
    w.files.files["colorpre"] = testing_support::examplesFile();
    ui::Form1& f = w.form;
    f.Label7[0].onKey(Key::End);
    // Walks back from the last colour: with 22 saved, End gives 21, and Left on 21 and 20 gives
    // 19. Left halts at the start of a row, so `stop` must be in the same row as the last colour.
    for (int at = row.saved - 1; at > row.stop; --at) f.Label7[at].onKey(Key::Left);
    // An ASSERT, because the result after `act` means nothing if the stop did not start where the
    // row says.
    ASSERT_EQ(f.palette.tabStop(), row.stop);
    row.act(f, w.files);
    EXPECT_EQ(f.palette.tabStop(), row.to);
    // Looks at all 22 swatches, so a missing stop and a second one both fail.
    for (int i = 0; i < 22; ++i) EXPECT_EQ(f.Label7[i].tabStop(), i == row.to) << "swatch " << i;
}

INSTANTIATE_TEST_SUITE_P(Changes, TabStop, testing::ValuesIn(kFollows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Window, ThePanelCoversTheBarsAndSwatchesButNotTheBottomRow) {
    Window w;
    w.form.Command1.click();
    const auto& beside = w.form.retos.controls();  // the challenges, beside the form
    for (const forms::Control* c : w.form.window.tabOrder()) {
        // Three groups stay reachable while the panel is open: the bottom row, the four buttons
        // that lie in front of it, and the challenges beside the form. The remaining controls in
        // the Tab order, bars and swatches, must be covered.
        const bool bottomRow = c == &w.form.Command1 || c == &w.form.Command2 ||
                               c == &w.form.Image3 || c == &w.form.Text1;
        const bool inFront = c == &w.form.Command3 || c == &w.form.Command4 ||
                             c == &w.form.Command5 || c == &w.form.Command6;
        const bool besideTheForm = std::find(beside.begin(), beside.end(), c) != beside.end();
        EXPECT_EQ(w.form.window.covered(*c), !bottomRow && !inFront && !besideTheForm) << c->name();
    }
    // Closing the panel must uncover them again.
    w.form.Image3.click();
    for (const forms::Control* c : w.form.window.tabOrder())
        EXPECT_FALSE(w.form.window.covered(*c)) << c->name();
}

}  // namespace
