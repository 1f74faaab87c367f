// The palette's display and its two modes, on real colour files in a scratch folder.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "forms/colour_word.h"
#include "support/memory_files.h"
#include "support/palette_window.h"
#include "ui/form1.h"

namespace {

// The row printer by name as well: GoogleTest looks for it only in the rows' own namespace.
using namespace testing_support;
using testing_support::PrintTo;

using forms::Border;
using forms::ColourWord;

// Eleven examples and one line more, which is never shown.
std::string examplesAndOneLineMore() {
    // The extra line sits at index 11, so code that read this file to its end would give slot 11 a
    // text and paint a twelfth swatch; tests that expect exactly eleven examples, or an untouched
    // slot 11, would then fail.
    return examplesFile() + " 1, 1, 1\r\n";
}

// Hands the base fixture the examples that every test here runs with. The parameterised suites
// derive from this class and add their row type, so each test opens its window through the same
// start().
class PaletteWindow : public PaletteWindowTest<> {
protected:
    PaletteWindow() : PaletteWindowTest(examplesAndOneLineMore()) {}

    // A selected swatch has Border::None, so a true result also means that no swatch is selected.
    bool everyBorderShown() const {
        for (const auto& swatch : form_->Label7)
            if (swatch.border() != Border::Single) return false;
        return true;
    }
};

struct LoadRow {
    const char* name;
    std::string colora;
    std::vector<ColourWord> shown;  // the colours at the front of the row
    // Expected state of Command3 after the load: false once all 22 slots are taken, as there is no
    // room for another colour.
    bool canSave;
};

class FirstLoad : public PaletteWindow, public ::testing::WithParamInterface<LoadRow> {};

TEST_P(FirstLoad, ShowsTheSavedColoursAndLeavesTheRestEmpty) {
    const LoadRow& row = GetParam();
    ui::Form1& f = start(row.colora);
    EXPECT_EQ(swatches(), showing(row.shown));
    // ultimo is the index of the last colour, so an empty file gives -1 and a full one 21. The
    // size is cast before the subtraction because it is unsigned, and 0 - 1 would wrap round.
    EXPECT_EQ(f.palette.ultimo, static_cast<int>(row.shown.size()) - 1);
    EXPECT_EQ(f.Command3.enabled(), row.canSave);
    EXPECT_TRUE(f.Command5.enabled());
    EXPECT_FALSE(f.Command6.enabled());
    EXPECT_TRUE(everyBorderShown());
    EXPECT_FALSE(f.Command4.enabled());
}

// A line that can't be read still takes a slot: the last row has four lines, two of them without a
// colour, and ends with ultimo at 3. In the byte order mark row the space after \xBF is needed,
// since a hex escape swallows every hex digit that follows it and would run into 255.
INSTANTIATE_TEST_SUITE_P(
    Files, FirstLoad,
    ::testing::Values(LoadRow{"Empty", "", {}, true},
                      LoadRow{"ThreeColours", savedFile(3), savedColours(3), true},
                      LoadRow{"Full", savedFile(22), savedColours(22), false},
                      LoadRow{"LinesPastTheTwentySecondUnread", savedFile(25), savedColours(22),
                              false},
                      LoadRow{"AByteOrderMarkBeforeTheFirstColour",
                              "\xEF\xBB\xBF 255, 0, 0\r\n 1, 2, 3\r\n",
                              {rgb(255, 0, 0), rgb(1, 2, 3)},
                              true},
                      LoadRow{"UnreadableAndEmptyLinesPaintBlack",
                              " 1, 2, 3\r\nabc\r\n\r\n 4, 5, 6\r\n",
                              {rgb(1, 2, 3), rgb(0, 0, 0), rgb(0, 0, 0), rgb(4, 5, 6)},
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

// Showing the examples overwrites only slots 0 to 10. With 15 saved colours, slots 11 to 14 keep
// their saved text and numbers although their swatches look empty, and ultimo stays at 14, so it
// goes on counting saved colours and not the examples on show.
TEST_F(PaletteWindow, TheExamplesCoverTheFirstElevenSlotsAndLeaveTheSavedOnesBehind) {
    ui::Form1& f = start(savedFile(15));
    f.Command5.click();
    std::vector<ColourWord> examples;
    for (int i = 0; i < 11; ++i) examples.push_back(example(i));
    EXPECT_EQ(swatches(), showing(examples));
    EXPECT_FALSE(f.Command5.enabled());
    EXPECT_TRUE(f.Command6.enabled());
    EXPECT_EQ(f.palette.ultimo, 14);
    for (int i = 11; i <= 14; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        EXPECT_EQ(f.palette.lineas[slot], text(saved(i))) << "slot " << i;
        // The channels are stored as doubles, so they are cast back to int before being compared
        // with the saved colour.
        EXPECT_EQ(
            rgb(static_cast<int>(f.palette.rojos[slot]), static_cast<int>(f.palette.verdes[slot]),
                static_cast<int>(f.palette.azules[slot])),
            saved(i))
            << "slot " << i;
    }
}

// Three saved colours against eleven examples: slots 3 to 10 were painted by the examples, and a
// reload that repainted only slots 0 to 2 would leave those eight on show.
TEST_F(PaletteWindow, ClosingTheExamplesEmptiesEverySwatchPastTheSavedColours) {
    ui::Form1& f = start(savedFile(3));
    f.Command5.click();
    f.Command6.click();
    EXPECT_EQ(swatches(), showing(savedColours(3)));
    EXPECT_TRUE(f.Command5.enabled());
    EXPECT_FALSE(f.Command6.enabled());
}

// Both modes parse into the same channel arrays, and a line sets only the channels that it yields.
// On the first load the untouched channels are still 0, so " 7,8" shows as (7, 0, 0). After the
// examples have passed through, the same line shows red 7 with the green and blue of example 0,
// "abc" shows the whole of example 1, and the complete third line shows as before.
TEST_F(PaletteWindow, ALinePartlyReadKeepsWhatTheLastExampleLeftInItsSlot) {
    // Red only, then nothing at all, then a whole line.
    ui::Form1& f = start(" 7,8\r\nabc\r\n 1, 2, 3\r\n");
    EXPECT_EQ(swatches(), showing({rgb(7, 0, 0), rgb(0, 0, 0), rgb(1, 2, 3)}));
    f.Command5.click();
    f.Command6.click();
    const ColourWord first = example(0), second = example(1);
    EXPECT_EQ(swatches(), showing({rgb(7, first.green(), first.blue()), second, rgb(1, 2, 3)}));
}

// Everything the palette shows and keeps.
struct PaletteState {
    palette::Lineas lineas;
    std::array<double, 22> rojos, verdes, azules;
    int ultimo;
    std::vector<ColourWord> swatches;
    std::vector<Border> borders;
    std::array<bool, 4> buttons;  // Command3 to Command6
    bool operator==(const PaletteState&) const = default;
};

// The initialisers follow the order in which the members are declared. The two empty braces are
// the swatches and borders, which the loop fills afterwards.
PaletteState stateOf(const ui::Form1& f) {
    PaletteState s{
        f.palette.lineas,
        f.palette.rojos,
        f.palette.verdes,
        f.palette.azules,
        f.palette.ultimo,
        {},
        {},
        {f.Command3.enabled(), f.Command4.enabled(), f.Command5.enabled(), f.Command6.enabled()}};
    for (const auto& swatch : f.Label7) {
        s.swatches.push_back(swatch.backColour());
        s.borders.push_back(swatch.border());
    }
    return s;
}

// The three partial lines and 19 whole ones fill all 22 slots. Going through the examples first
// leaves their values in the partly read slots, so the second load starts with something stale to
// pick up.
TEST_F(PaletteWindow, ReloadingTwiceIsReloadingOnce) {
    // Partial lines, so that a second parse could only differ if it read stale values.
    ui::Form1& f = start(" 7,8\r\nabc\r\n\r\n" + savedFile(19));
    f.Command5.click();
    f.Command6.click();  // ends with a reload
    const PaletteState once = stateOf(f);
    f.palette.guardados();
    EXPECT_TRUE(stateOf(f) == once);
}

TEST_F(PaletteWindow, ExactlyOneModeButtonIsEnabledAfterEveryOperation) {
    ui::Form1& f = start(savedFile(3));
    struct Step {
        const char* name;
        void (*run)(ui::Form1&);
        bool examples;
    };
    // The steps share one window, so their order matters: each starts from the state that the one
    // before left. Saving while the examples are shown goes back to the saved colours, which is
    // why the next click on Command6 finds it disabled, and the delete needs the swatch selected
    // just before it.
    const Step steps[] = {
        {"start", [](ui::Form1&) {}, false},
        {"show the examples", [](ui::Form1& w) { w.Command5.click(); }, true},
        {"show them again (disabled)", [](ui::Form1& w) { w.Command5.click(); }, true},
        {"click an example", [](ui::Form1& w) { w.Label7[4].onClick(); }, true},
        {"move a light bar", [](ui::Form1& w) { w.HScroll1.setValue(77); }, true},
        {"save while the examples are shown", [](ui::Form1& w) { w.Command3.click(); }, false},
        {"close them (disabled)", [](ui::Form1& w) { w.Command6.click(); }, false},
        {"click a saved colour", [](ui::Form1& w) { w.Label7[1].onClick(); }, false},
        {"delete it", [](ui::Form1& w) { w.Command4.click(); }, false},
        {"show the examples", [](ui::Form1& w) { w.Command5.click(); }, true},
        {"close them", [](ui::Form1& w) { w.Command6.click(); }, false},
        {"reload", [](ui::Form1& w) { w.palette.guardados(); }, false},
    };
    for (const Step& step : steps) {
        step.run(f);
        // The first check proves that exactly one of the two buttons is enabled, the second that
        // it is the right one for the mode.
        EXPECT_NE(f.Command5.enabled(), f.Command6.enabled()) << step.name;
        EXPECT_EQ(f.Command6.enabled(), step.examples) << step.name;
    }
}

struct ClearingRow {
    const char* name;
    bool examples;  // the mode in which the swatch is selected
    void (*run)(ui::Form1&);
};

class SelectionEnd : public PaletteWindow, public ::testing::WithParamInterface<ClearingRow> {};

TEST_P(SelectionEnd, EverySwatchGetsItsBorderBackAndNothingCanBeDeleted) {
    const ClearingRow& row = GetParam();
    ui::Form1& f = start(savedFile(3));
    if (row.examples) f.Command5.click();
    // Slot 2 holds a colour in both modes, being the last of three saved colours and also one of
    // the eleven examples.
    click(2);
    // Without a selection to begin with, the checks after row.run would pass even if the operation
    // did nothing. Command4 is enabled only for a saved colour, as examples can't be deleted.
    ASSERT_EQ(f.Label7[2].border(), Border::None);
    ASSERT_EQ(f.Command4.enabled(), !row.examples);
    row.run(f);
    EXPECT_TRUE(everyBorderShown());
    EXPECT_FALSE(f.Command4.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SelectionEnd,
    ::testing::Values(
        ClearingRow{"ShowTheExamples", false, [](ui::Form1& f) { f.Command5.click(); }},
        ClearingRow{"CloseTheExamples", true, [](ui::Form1& f) { f.Command6.click(); }},
        ClearingRow{"Reload", false, [](ui::Form1& f) { f.palette.guardados(); }},
        ClearingRow{"RedBar", false, [](ui::Form1& f) { f.HScroll1.setValue(0); }},
        ClearingRow{"GreenBar", false, [](ui::Form1& f) { f.HScroll2.setValue(0); }},
        ClearingRow{"BlueBar", true, [](ui::Form1& f) { f.HScroll3.setValue(0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Deleting one of 22 colours brings ultimo from 21 to 20 and frees a slot, yet Command3 stays
// disabled, even after the reload that closing the examples brings.
TEST_F(PaletteWindow, TheSaveButtonStaysDisabledOnceThePaletteWasFull) {
    ui::Form1& f = start(savedFile(22));
    ASSERT_FALSE(f.Command3.enabled());
    click(5);
    f.Command4.click();
    EXPECT_EQ(f.palette.ultimo, 20);
    EXPECT_FALSE(f.Command3.enabled());
    f.Command5.click();
    f.Command6.click();
    EXPECT_FALSE(f.Command3.enabled());
    const std::string room = ScratchFolder::read("colora");
    f.Command3.click();
    EXPECT_EQ(ScratchFolder::read("colora"), room) << "a disabled save button writes nothing";
}

// The page puts a file the user loads in the place of "colora": the palette starts afresh from it,
// whatever it held before, while the desktop's save button keeps its own rule above.
struct AfreshRow {
    const char* name;
    int before;     // saved colours when the window opened
    bool examples;  // shown when the file comes
    int loaded;     // colours of the file that comes
    bool canSave;
};

class StartAfresh : public PaletteWindow, public ::testing::WithParamInterface<AfreshRow> {};

// The new file must be in place before startAfresh() is called. Its colours are numbered from 30,
// apart from the 0 to 21 used at the start, so that a colour left over from the old file can be
// told from a new one.
TEST_P(StartAfresh, TheSaveButtonFollowsTheFileThatCame) {
    const AfreshRow& row = GetParam();
    ui::Form1& f = start(savedFile(row.before));
    if (row.examples) f.Command5.click();
    ScratchFolder::write("colora", savedLines(30, 30 + row.loaded));
    f.palette.startAfresh();
    // Checked here and again at the end: the button must follow the new file at once, even while
    // the examples hide its colours, and closing them must not change it.
    EXPECT_EQ(f.Command3.enabled(), row.canSave);
    std::vector<ColourWord> loaded;
    for (int i = 0; i < row.loaded; ++i) loaded.push_back(saved(30 + i));
    if (row.examples) {
        EXPECT_EQ(f.Command6.enabled(), true) << "the examples stay";
        f.Command6.click();
    }
    EXPECT_EQ(swatches(), showing(loaded));
    EXPECT_EQ(f.palette.ultimo, row.loaded - 1);
    EXPECT_EQ(f.Command3.enabled(), row.canSave);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartAfresh,
    ::testing::Values(AfreshRow{"AFullPaletteGetsFewer", 22, false, 3, true},
                      AfreshRow{"AFullPaletteGetsAnotherFullOne", 22, false, 22, false},
                      AfreshRow{"AnEmptyPaletteGetsAFullOne", 0, false, 22, false},
                      AfreshRow{"AFullPaletteGetsNone", 22, false, 0, true},
                      AfreshRow{"FewerWhileTheExamplesAreShown", 22, true, 3, true},
                      AfreshRow{"AFullOneWhileTheExamplesAreShown", 3, true, 22, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same call is tried in both modes. With the saved colours on show it must not repaint them,
// and the new examples appear at the next click on Command5; with the examples on show it repaints
// without a click.
TEST_F(PaletteWindow, OtherExamplesShowAtOnceWhileTheExamplesAreShown) {
    ui::Form1& f = start(savedFile(2));
    std::string teachers;
    for (int i = 0; i < 11; ++i) teachers += text(saved(40 + i)) + "\r\n";
    std::vector<ColourWord> shown;
    for (int i = 0; i < 11; ++i) shown.push_back(saved(40 + i));

    ScratchFolder::write("colorpre", teachers);
    f.palette.examplesReplaced();
    EXPECT_EQ(swatches(), showing(savedColours(2))) << "the saved colours stay shown";
    f.Command5.click();
    EXPECT_EQ(swatches(), showing(shown));

    ScratchFolder::write("colorpre", examplesFile());
    // Selects an example, so that the border check below has a selection to see cleared.
    click(3);
    f.palette.examplesReplaced();
    std::vector<ColourWord> builtIn;
    for (int i = 0; i < 11; ++i) builtIn.push_back(example(i));
    EXPECT_EQ(swatches(), showing(builtIn));
    EXPECT_TRUE(everyBorderShown()) << "the selection goes with the examples it was made on";
    EXPECT_TRUE(f.Command6.enabled());
}

// An empty swatch doesn't mean an empty slot. After the examples and a reload of five colours,
// slots 0 to 4 hold saved colours, 5 to 10 still hold example text and numbers, and 11 to 21 have
// their initial values.
TEST_F(PaletteWindow, SlotsThatALoadDoesNotReachKeepTheirTextAndValues) {
    ui::Form1& f = start(savedFile(5));
    f.Command5.click();
    f.Command6.click();
    EXPECT_EQ(swatches(), showing(savedColours(5)));
    for (std::size_t i = 5; i < 11; ++i) {
        EXPECT_EQ(f.palette.lineas[i], text(example(static_cast<int>(i)))) << "slot " << i;
        EXPECT_EQ(f.palette.rojos[i], example(static_cast<int>(i)).red()) << "slot " << i;
        EXPECT_EQ(f.palette.azules[i], example(static_cast<int>(i)).blue()) << "slot " << i;
    }
    for (std::size_t i = 11; i < 22; ++i) {
        EXPECT_EQ(f.palette.lineas[i], "") << "slot " << i << " was never loaded";
        EXPECT_EQ(f.palette.verdes[i], 0) << "slot " << i << " was never loaded";
    }

    // A delete moves the later lines up; the slot that falls out of the file keeps the old last.
    click(0);
    f.Command4.click();
    // Slot 4 now lies past ultimo, so its swatch is empty while its text and numbers remain.
    EXPECT_EQ(f.palette.ultimo, 3);
    EXPECT_EQ(f.palette.lineas[4], text(saved(4)));
    EXPECT_EQ(f.palette.rojos[4], saved(4).red());
    EXPECT_EQ(f.Label7[4].backColour(), kEmpty);
}

}  // namespace
