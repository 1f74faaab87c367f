// Saving, deleting and selecting colours and the swatches' tool tips, on real colour files in a
// scratch folder, so the bytes the window writes are compared exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/colour_word.h"
#include "forms/notice.h"
#include "forms/posix/posix_file_system.h"
#include "forms/surface.h"
#include "support/memory_files.h"
#include "support/palette_window.h"
#include "support/scratch_folder.h"
#include "ui/form1.h"

namespace {

// The row printer by name as well: GoogleTest looks for it only in the rows' own namespace.
using namespace testing_support;
using testing_support::PrintTo;

using forms::Border;
using forms::ColourWord;

struct Bars {
    // Light bars first, then the inks in the order of bars 4, 5 and 6. The rows fill the fields by
    // position, so a new order here would change what they mean.
    int r, g, b, c, y, m;
    bool operator==(const Bars&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Bars& s) {
        return os << "light " << s.r << "," << s.g << "," << s.b << " inks c" << s.c << " y" << s.y
                  << " m" << s.m;
    }
};

// A notice as the tests compare it.
struct Told {
    std::string text;
    // Compared by address: the notice must stand beside that very control, and null means beside
    // none.
    const forms::Control* near;
    bool operator==(const Told&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Told& t) {
        return os << '"' << t.text << "\" beside " << (t.near ? t.near->name() : "nothing");
    }
};

// UTF-8's byte order mark, which some editors put before a file's first line.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// Real files on a disk that can be made to fail.
class SickDisk final : public forms::FileSystem {
public:
    bool failReads = false;
    // Empty means that no step fails, since an empty optional equals no step.
    std::optional<forms::Step> failAt;

    forms::ReadResult read(const std::string& name) override {
        // Answers before the disk is touched, so the file keeps its bytes and can be read once
        // failReads is off again.
        if (failReads) return {forms::ReadStatus::Failed, {}, "Input/output error"};
        return disk_.read(name);
    }
    forms::WriteResult replace(const std::string& name, std::string_view bytes) override {
        return disk_.replace(name, bytes);
    }

private:
    // The hook looks at failAt each time it is asked, so a test can set or lift a failure on a
    // window that is already open. It holds this, so the object has to stay where it was built.
    forms::PosixFileSystem disk_{
        [this](forms::Step step) { return failAt == step ? forms::Fault{EIO} : forms::Fault{}; }};
};

// Adds to the shared fixture the snapshots the tests compare before and after an operation: bars,
// borders, tool tips, bar events and notices. They read the form's controls directly, so a
// snapshot is the state at that moment and does not follow later changes.
class PaletteWindow : public PaletteWindowTest<SickDisk> {
protected:
    void hoverAll() {
        for (auto& swatch : form_->Label7) swatch.onMouseMove();
    }
    void setInks(int c, int y, int m) {
        form_->HScroll4.setValue(c);
        form_->HScroll5.setValue(y);
        form_->HScroll6.setValue(m);
    }

    Bars bars() const {
        const ui::Form1& f = *form_;
        return {f.HScroll1.value(), f.HScroll2.value(), f.HScroll3.value(),
                f.HScroll4.value(), f.HScroll5.value(), f.HScroll6.value()};
    }
    std::vector<Border> borders() const {
        std::vector<Border> all;
        for (const auto& swatch : form_->Label7) all.push_back(swatch.border());
        return all;
    }
    // Only `selected` without its border, or no swatch at all.
    static std::vector<Border> selection(std::optional<int> selected) {
        // A selected swatch is shown by its border being gone, so the expected list is 22 single
        // borders with at most one taken out.
        std::vector<Border> all(22, Border::Single);
        if (selected) all[static_cast<std::size_t>(*selected)] = Border::None;
        return all;
    }
    std::vector<std::string> toolTips() const {
        std::vector<std::string> tips;
        for (const auto& swatch : form_->Label7) tips.push_back(swatch.toolTip());
        return tips;
    }

    // The numbers of the bars whose change events run, 1 to 6, in order, from now on.
    void recordBarChanges() {
        // Meant to be called once for a window: a second call would wrap the recorders already in
        // place, and each change would then be noted twice.
        changes_.clear();
        forms::ScrollBar* all[] = {&form_->HScroll1, &form_->HScroll2, &form_->HScroll3,
                                   &form_->HScroll4, &form_->HScroll5, &form_->HScroll6};
        for (int i = 0; i < 6; ++i) {
            auto handler = std::move(all[i]->onChange);
            all[i]->onChange = [this, i, handler] {
                // Noted before the window's own handler runs, so a change set off from inside
                // another one comes after it in the list.
                changes_.push_back(i + 1);
                handler();
            };
        }
    }
    // Handed out by reference because InksOfAClick takes begin and end from two separate calls;
    // two copies would give iterators of different vectors.
    const std::vector<int>& barChanges() const { return changes_; }

    // What the window has told the user since the last call, and beside which control.
    std::vector<Told> notices() {
        std::vector<Told> told;
        for (const forms::Notice& notice : form_->window.takeNotices())
            told.push_back({notice.text, notice.near});
        return told;
    }

    // Fails every rewrite at the given system call, as a sick disk would.
    void failRewritesAt(forms::Step step) { files_.failAt = step; }
    void healDisk() { files_.failAt.reset(); }
    void failReads(bool fail) { files_.failReads = fail; }

private:
    std::vector<int> changes_;
};

// --- Selecting -----------------------------------------------------------------------------

struct RefusedRow {
    const char* name;
    int savedCount;
    bool examples;
    // Counted in the view the examples flag chose, as the test shows the examples first and
    // selects afterwards.
    int selectedBefore;  // -1: nothing selected
    int clicked;
};

class RefusedClick : public PaletteWindow, public ::testing::WithParamInterface<RefusedRow> {};

// Records bars, borders, button and elegido, then clicks a swatch whose slot is empty. The list of
// bar events must stay empty too, which rules out a bar that moved away and came back to its old
// value.
TEST_P(RefusedClick, ChangesNothing) {
    const RefusedRow& row = GetParam();
    ui::Form1& f = start(savedFile(row.savedCount));
    if (row.examples) f.Command5.click();
    if (row.selectedBefore >= 0) click(row.selectedBefore);
    // Moves the inks away from the estimate for the selected colour, which keeps the selection. A
    // refused click that still made an estimate would then move them and show.
    setInks(30, 40, 50);
    const Bars before = bars();
    const std::vector<Border> bordersBefore = borders();
    const bool deletable = f.Command4.enabled();
    const int elegido = f.palette.elegido;
    recordBarChanges();

    click(row.clicked);
    EXPECT_EQ(bars(), before);
    EXPECT_TRUE(barChanges().empty());
    EXPECT_EQ(borders(), bordersBefore);
    EXPECT_EQ(f.Command4.enabled(), deletable);
    EXPECT_EQ(f.palette.elegido, elegido);
}

// The clicked index is the first that holds nothing: 3 after three saved colours, 11 after the
// eleven examples. With 15 saved colours behind the examples, slots 11 to 14 still answer a click,
// so 15 is the first one refused.
INSTANTIATE_TEST_SUITE_P(
    Swatches, RefusedClick,
    ::testing::Values(RefusedRow{"EmptySwatchWhileASavedOneIsSelected", 3, false, 1, 3},
                      RefusedRow{"NoSavedColours", 0, false, -1, 0},
                      RefusedRow{"PastTheExamplesWithNoSavedColours", 0, true, 2, 11},
                      RefusedRow{"PastTheExamplesAndTheSavedColours", 15, true, 3, 15}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoadedRow {
    const char* name;
    int savedCount;
    bool examples;
    int clicked;
    ColourWord loaded;
};

class AcceptedClick : public PaletteWindow, public ::testing::WithParamInterface<LoadedRow> {};

// The clicked slot's colour has to reach the three light bars and leave that swatch as the only
// one without a border. Moving a light ends a selection, so the click must mark the swatch after
// it has set the bars.
TEST_P(AcceptedClick, LoadsTheSlotsColourAndSelectsTheSwatch) {
    const LoadedRow& row = GetParam();
    ui::Form1& f = start(savedFile(row.savedCount));
    if (row.examples) f.Command5.click();
    click(row.clicked);
    EXPECT_EQ(f.HScroll1.value(), row.loaded.red());
    EXPECT_EQ(f.HScroll2.value(), row.loaded.green());
    EXPECT_EQ(f.HScroll3.value(), row.loaded.blue());
    EXPECT_EQ(borders(), selection(row.clicked));
    EXPECT_EQ(f.Command4.enabled(), !row.examples) << "only a saved colour can be deleted";
    EXPECT_EQ(f.palette.elegido, row.clicked);
}

INSTANTIATE_TEST_SUITE_P(
    Swatches, AcceptedClick,
    ::testing::Values(LoadedRow{"SavedColour", 3, false, 2, saved(2)},
                      LoadedRow{"LastOfAFullPalette", 22, false, 21, saved(21)},
                      LoadedRow{"FirstExample", 15, true, 0, example(0)},
                      LoadedRow{"LastExample", 15, true, 10, example(10)},
                      LoadedRow{"ExampleWithNoSavedColours", 0, true, 7, example(7)},
                      // Empty-looking swatches whose slots still hold the saved colours.
                      LoadedRow{"SavedSlotBehindTheExamples", 15, true, 11, saved(11)},
                      LoadedRow{"LastSavedSlotBehindTheExamples", 15, true, 14, saved(14)}),
    [](const auto& info) { return std::string(info.param.name); });

struct InkRow {
    const char* name;
    // Without its line end, which the test adds.
    std::string line;
    Bars after;
    // Kept apart from the final values because the order changes with the colour: 4, 5, 6 for
    // black, white and greys, but 6, 5, 4 for pure red.
    std::vector<int> inkOrder;  // ink bars 4 cyan, 5 yellow, 6 magenta
};

class InksOfAClick : public PaletteWindow, public ::testing::WithParamInterface<InkRow> {};

TEST_P(InksOfAClick, FollowTheSlotsOwnValues) {
    const InkRow& row = GetParam();
    ui::Form1& f = start(row.line + "\r\n");
    setInks(50, 50, 50);  // so that every ink bar has to move
    recordBarChanges();
    click(0);
    EXPECT_EQ(bars(), row.after);
    std::vector<int> inks;
    // The light bars, numbers 1 to 3, move as well or not depending on the colour; they are
    // dropped so that just the order of the inks is compared.
    std::copy_if(barChanges().begin(), barChanges().end(), std::back_inserter(inks),
                 [](int bar) { return bar >= 4; });
    EXPECT_EQ(inks, row.inkOrder);
    EXPECT_EQ(borders(), selection(0)) << "the ink bars keep the selection";
    EXPECT_TRUE(f.Command4.enabled());
}

// The half grey tells the two sources apart. Its bars show 0, 0, 0, and an estimate made from them
// would give black's three inks of 100; from the slot's 0.5, 0.5, 0.5 it is a grey and gives
// zeros. In the last row 2.5 goes to 2 and 3.5 to 4, both to the even side.
INSTANTIATE_TEST_SUITE_P(
    Colours, InksOfAClick,
    ::testing::Values(InkRow{"Black", " 0, 0, 0", {0, 0, 0, 100, 100, 100}, {4, 5, 6}},
                      InkRow{"White", " 255, 255, 255", {255, 255, 255, 0, 0, 0}, {4, 5, 6}},
                      InkRow{"Grey", " 128, 128, 128", {128, 128, 128, 0, 0, 0}, {4, 5, 6}},
                      InkRow{
                          "PureRedMagentaFirst", " 255, 0, 0", {255, 0, 0, 0, 100, 100}, {6, 5, 4}},
                      // The bars round the halves to even; the estimate sees the slot's own values.
                      InkRow{"HalfGreyIsGreyThoughTheBarsShowBlack",
                             " 0.5, 0.5, 0.5",
                             {0, 0, 0, 0, 0, 0},
                             {4, 5, 6}},
                      InkRow{"FractionsReachTheEstimateUnrounded",
                             " 2.5, 3.5, 255",
                             {2, 4, 255, 99, 0, 99},
                             {6, 5, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteWindow, TheBlackLineIsDrawnFirstAndLastsOnlyWhenNoInkBarMoves) {
    ui::Form1& f = start(" 0, 0, 0\r\n");
    const forms::DrawOp blackLine{
        forms::DrawOp::Kind::FilledBox, 3365, 4125, 4235, 4125, ColourWord{0}, {}, false};
    const auto& surface = f.window.surface();
    // Searches the whole surface, so the line counts as gone only when it is nowhere in the list,
    // not just when something was drawn over it.
    const auto holdsLine = [&] {
        return std::find(surface.ops().begin(), surface.ops().end(), blackLine) !=
               surface.ops().end();
    };
    bool drawnBeforeTheFirstInk = false;
    auto cyan = std::move(f.HScroll4.onChange);
    // For black the cyan bar is the first ink to move, so its change event is the earliest moment
    // at which the line can be looked for.
    f.HScroll4.onChange = [&, cyan] {
        // Has to be read before cyan() runs, since the redraw that follows an ink change clears
        // the surface and the line with it.
        drawnBeforeTheFirstInk = !surface.ops().empty() && surface.ops().back() == blackLine;
        cyan();
    };

    click(0);
    EXPECT_TRUE(drawnBeforeTheFirstInk);
    EXPECT_FALSE(holdsLine()) << "the ink redraw clears the surface";

    click(0);  // every ink bar is at 100 already
    // back() may not be called on an empty list, so the test stops here if nothing was drawn.
    ASSERT_FALSE(surface.ops().empty());
    EXPECT_EQ(surface.ops().back(), blackLine);
}

TEST_F(PaletteWindow, ClickingTheSameColourAgainMovesNoBarButSelectsAnew) {
    const std::string line = text(rgb(200, 100, 50)) + "\r\n";
    // Two lines of one colour give swatches 0 and 1 the same values. Going from one to the other
    // moves no bar, and the selection has to pass over without a bar's change event to end the old
    // one.
    ui::Form1& f = start(line + line);
    click(0);
    const Bars first = bars();
    // Started after the first click, whose own bar changes do not belong to the comparison.
    recordBarChanges();
    click(0);
    EXPECT_TRUE(barChanges().empty());
    EXPECT_EQ(bars(), first);
    EXPECT_EQ(borders(), selection(0));
    click(1);  // the same colour: no light bar clears the old selection
    EXPECT_TRUE(barChanges().empty());
    EXPECT_EQ(borders(), selection(1));
    EXPECT_EQ(f.palette.elegido, 1);
    EXPECT_TRUE(f.Command4.enabled());
}

// --- Deleting ------------------------------------------------------------------------------

struct DeleteRow {
    const char* name;
    std::string colora;
    // Empty leaves the file alone between selecting and deleting, which is not the same as an
    // empty text: that would be a file emptied meanwhile.
    std::optional<std::string> shortenedTo;  // what another program left in the file meanwhile
    int selected;
    std::string written;
    std::vector<ColourWord> shown;  // the saved colours afterwards
};

class Deleting : public PaletteWindow, public ::testing::WithParamInterface<DeleteRow> {};

// Compares the file byte for byte and then everything the palette shows of it. The expected state
// comes from the row's list of colours alone, so swatches, tool tips and ultimo have to agree on
// one count.
TEST_P(Deleting, RewritesTheFileWithoutTheSelectedLine) {
    const DeleteRow& row = GetParam();
    ui::Form1& f = start(row.colora);
    // Gives the saved swatches their tool tips first. Without them, the check that emptied
    // swatches lose theirs would pass with nothing having been cleared.
    hoverAll();
    click(row.selected);
    // Written after the click and before the button, so the window still holds the longer list
    // while the delete finds the shorter file.
    if (row.shortenedTo) ScratchFolder::write("colora", *row.shortenedTo);
    f.Command4.click();

    EXPECT_EQ(ScratchFolder::read("colora"), row.written);
    const int count = static_cast<int>(row.shown.size());
    // ultimo is the index of the last saved colour, not a count: 1 for two colours and -1 for
    // none.
    EXPECT_EQ(f.palette.ultimo, count - 1);
    EXPECT_EQ(swatches(), showing(row.shown));
    std::vector<std::string> tips(22);
    std::fill_n(tips.begin(), count, "Color guardado");
    EXPECT_EQ(toolTips(), tips) << "the swatches that became empty lost their tool tips";
    EXPECT_EQ(borders(), selection(std::nullopt));
    EXPECT_FALSE(f.Command4.enabled());
}

// Saved colours `from` to `to` (not included), without `left` out.
std::vector<ColourWord> savedWithout(int from, int to, int left) {
    // As no index is -1, passing that for left keeps the whole range. savedWithout(0, 23, 3) gives
    // 22 colours, 0 to 2 and 4 to 22: a full palette with the 23rd line moved into view.
    std::vector<ColourWord> colours;
    for (int i = from; i < to; ++i)
        if (i != left) colours.push_back(saved(i));
    return colours;
}

INSTANTIATE_TEST_SUITE_P(
    Files, Deleting,
    ::testing::Values(
        DeleteRow{"LastOfThree", savedFile(3), {}, 2, savedFile(2), savedColours(2)},
        DeleteRow{"TheOnlyOne", savedFile(1), {}, 0, "", {}},
        DeleteRow{"FirstOfThree", savedFile(3), {}, 0, savedLines(1, 3), savedWithout(1, 3, -1)},
        // The lines the palette does not show stay, byte for byte, and the 23rd comes into view.
        DeleteRow{"FromAFileWithLinesPastTheTwentySecond",
                  savedFile(25),
                  {},
                  3,
                  savedLines(0, 3) + savedLines(4, 25),
                  savedWithout(0, 23, 3)},
        DeleteRow{"FromAFileWhoseLinesPastTheTwentySecondEndInLF",
                  savedFile(22) + " 1, 2, 3\n 4, 5, 6",
                  {},
                  21,
                  savedLines(0, 21) + " 1, 2, 3\n 4, 5, 6",
                  [] {
                      // Of the 22 lines shown, 21 stay, and the line ended by a lone LF fills the
                      // last swatch. The one after it would be the 23rd, so it stays in the file
                      // unseen.
                      std::vector<ColourWord> shown = savedWithout(0, 21, -1);
                      shown.push_back(ColourWord::fromRgb(1, 2, 3));
                      return shown;
                  }()},
        // The mark an editor put before the first line stays there, and only there.
        DeleteRow{"FirstAfterAByteOrderMark",
                  kByteOrderMark + savedFile(3),
                  {},
                  0,
                  kByteOrderMark + savedLines(1, 3),
                  savedWithout(1, 3, -1)},
        DeleteRow{"TheOnlyOneAfterAByteOrderMark", kByteOrderMark + savedFile(1), {}, 0, "", {}},
        // Five colours shown, three left in the file: swatches 2 to 4 fall empty.
        DeleteRow{"FirstAfterAnotherProgramShortenedTheFile", savedFile(5), savedFile(3), 0,
                  savedLines(1, 3), savedWithout(1, 3, -1)}),
    [](const auto& info) { return std::string(info.param.name); });

// Real files read up to 400 bytes, standing for the real limit of 64 MiB.
class ShortReads final : public forms::FileSystem {
public:
    forms::ReadResult read(const std::string& name) override { return disk_.read(name); }
    forms::WriteResult replace(const std::string& name, std::string_view bytes) override {
        return disk_.replace(name, bytes);
    }

private:
    // The empty hook makes no step fail; 400 is the read limit. A line such as " 255, 255, 255"
    // takes 16 bytes with its CR LF, so 22 of them make 352 and a full palette can still be read.
    forms::PosixFileSystem disk_{{}, 400};
};

class TooLongToRewrite : public PaletteWindowTest<ShortReads> {};

// The lines past the 22nd go on beyond what a read takes: a delete that rewrote the file would cut
// them off, so it is refused, and says why.
TEST_F(TooLongToRewrite, ADeleteChangesNothingAndSaysWhy) {
    // The last line alone is longer than the 400 bytes a read takes, so the end of the file lies
    // out of reach whatever the saved lines measure.
    const std::string colora = savedFile(22) + std::string(1000, '7') + "\r\n";
    ui::Form1& f = start(colora);
    click(3);
    f.Command4.click();
    EXPECT_EQ(ScratchFolder::read("colora"), colora);
    const std::vector<forms::Notice> told = f.window.takeNotices();
    // Has to stop the test on another count, since told[0] is read next.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text,
              "«colora» es demasiado grande para reescribirlo entero; no se ha eliminado ningún "
              "color, para no perder sus últimas líneas");
    EXPECT_EQ(told[0].near, &f.Command4);
    EXPECT_EQ(swatches(), showing(savedColours(22)));
}

// --- Saving --------------------------------------------------------------------------------

struct SaveRow {
    const char* name;
    int savedCount;
    bool examples;
    int clicked;              // the swatch that sets the light bars, or -1 for the bars below
    ColourWord set;           // the light bars, when no swatch sets them
    std::string before = {};  // what stands before the saved lines in the file
};

class Saving : public PaletteWindow, public ::testing::WithParamInterface<SaveRow> {};

// Sets the seen colour by bars or by a clicked swatch, saves it, and expects one more line at the
// end of the file with everything before it untouched. The palette must then show the saved
// colours again, even when the examples were open.
TEST_P(Saving, AppendsTheSeenColourAndShowsTheSavedColours) {
    const SaveRow& row = GetParam();
    ui::Form1& f = start(row.before + savedFile(row.savedCount));
    if (row.examples) f.Command5.click();
    ColourWord seen = row.set;
    if (row.clicked >= 0) {
        click(row.clicked);
        // Taken from the test's own colours and not read back from the bars, so a click that
        // loaded a wrong colour shows up in the file.
        seen = row.examples ? example(row.clicked) : saved(row.clicked);
    } else {
        f.HScroll1.setValue(seen.red());
        f.HScroll2.setValue(seen.green());
        f.HScroll3.setValue(seen.blue());
    }
    setInks(7, 8, 90);  // what the ink bars show is never saved
    f.Command3.click();

    EXPECT_EQ(ScratchFolder::read("colora"),
              row.before + savedFile(row.savedCount) + text(seen) + "\r\n");
    std::vector<ColourWord> shown = savedColours(row.savedCount);
    shown.push_back(seen);
    EXPECT_EQ(swatches(), showing(shown));
    // The new colour's index equals the old count: with three saved before, 0 to 2, it goes to 3.
    EXPECT_EQ(f.palette.ultimo, row.savedCount);
    // Command5 opens the examples and Command6 closes them, so this pair of states says that the
    // saved colours are on show.
    EXPECT_TRUE(f.Command5.enabled());
    EXPECT_FALSE(f.Command6.enabled());
    // The palette holds 22 colours: after the save that follows 21 there is no room left and the
    // button goes off.
    EXPECT_EQ(f.Command3.enabled(), row.savedCount + 1 < 22);
    EXPECT_EQ(borders(), selection(std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(
    Files, Saving,
    ::testing::Values(SaveRow{"IntoAnEmptyFile", 0, false, -1, rgb(255, 128, 0)},
                      SaveRow{"BlackIntoAnEmptyFile", 0, false, -1, rgb(0, 0, 0)},
                      SaveRow{"AClickedSavedColourAfterTheInksMoved", 2, false, 1, {}},
                      SaveRow{"WhileTheExamplesAreShown", 3, true, -1, rgb(1, 2, 3)},
                      SaveRow{"AClickedExample", 3, true, 9, {}},
                      SaveRow{"TheTwentySecondColour", 21, false, -1, rgb(9, 9, 9)},
                      SaveRow{"AfterAByteOrderMark", 2, false, -1, rgb(4, 5, 6), kByteOrderMark},
                      SaveRow{"IntoAFileOfAByteOrderMarkAlone", 0, false, -1, rgb(4, 5, 6),
                              kByteOrderMark}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Tool tips -----------------------------------------------------------------------------

TEST_F(PaletteWindow, ToolTipsNameTheSwatchAndOutliveAModeChange) {
    // Thirteen colours fill swatches 0 to 12: one more than the eleven examples would still leave
    // no room to tell the two ends apart on both sides, so 11 and 12 lie past the examples and 13
    // past the saved colours.
    ui::Form1& f = start(savedFile(13));
    auto& swatch = f.Label7;
    const auto hover = [&](int i) { swatch[static_cast<std::size_t>(i)].onMouseMove(); };

    hover(12);
    hover(13);
    EXPECT_EQ(swatch[12].toolTip(), "Color guardado");
    EXPECT_EQ(swatch[13].toolTip(), "") << "nothing is saved past the last colour";

    f.Command5.click();
    EXPECT_EQ(swatch[12].toolTip(), "Color guardado") << "showing the examples clears nothing";
    // Hovered again with the examples open. A swatch outside them gets no new text: 12 keeps its
    // old one and 11, not hovered before, stays without.
    hover(12);
    hover(11);
    hover(5);
    EXPECT_EQ(swatch[12].toolTip(), "Color guardado") << "no example lies past the eleventh";
    EXPECT_EQ(swatch[11].toolTip(), "");
    EXPECT_EQ(swatch[5].toolTip(), "Ejemplo de color");

    f.Command6.click();
    EXPECT_EQ(swatch[5].toolTip(), "Ejemplo de color") << "closing the examples clears nothing";
    // The text follows the mode at the time of the hover, so the example's text is replaced only
    // now and not when the mode changed.
    hover(5);
    EXPECT_EQ(swatch[5].toolTip(), "Color guardado");
}

TEST_F(PaletteWindow, AnEmptySwatchKeepsTheExampleToolTipItGotEarlier) {
    ui::Form1& f = start(savedFile(3));
    f.Command5.click();
    f.Label7[7].onMouseMove();
    f.Command6.click();
    // Swatch 7 lies past the three saved colours, so this hover finds nothing to name and leaves
    // the text alone. A delete behaves differently: it clears the tool tips of the swatches it
    // empties.
    f.Label7[7].onMouseMove();
    EXPECT_EQ(f.Label7[7].toolTip(), "Ejemplo de color");
}

// --- Values from a hand-edited file --------------------------------------------------------

struct ClampRow {
    const char* name;
    std::string line;
    Bars after;  // the light bars as the clamped colour, the inks as its estimate
};

class OutOfRange : public PaletteWindow, public ::testing::WithParamInterface<ClampRow> {};

TEST_P(OutOfRange, ValuesAreHeldAtTheEndsAndTheLineIsKept) {
    const ClampRow& row = GetParam();
    ui::Form1& f = start(row.line + "\r\n");
    // Built from the light bars the row expects, so the clamped colour stands in the table once
    // and serves swatch, bars and file.
    const ColourWord clamped = rgb(row.after.r, row.after.g, row.after.b);
    // Looked at before the click, since the swatch has to show the held values as soon as the file
    // is loaded.
    EXPECT_EQ(f.Label7[0].backColour(), clamped);

    // Puts the inks at a value that no row expects, so that each one has to move to its estimate.
    setInks(50, 50, 50);
    click(0);
    EXPECT_EQ(bars(), row.after);

    f.Command3.click();
    EXPECT_EQ(ScratchFolder::read("colora"), row.line + "\r\n" + text(clamped) + "\r\n")
        << "the hand-edited line is written back as it stands";
}

// Four hundred digits exceed the largest double, about 1.8e308, so as a double the number is
// infinite. It still has to end at 255 like any other value that is too large.
const std::string kInfinite = std::string(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Lines, OutOfRange,
    ::testing::Values(ClampRow{"NegativeAndTooLarge",
                               " -5, 300, 99999999999999999999999",
                               {0, 255, 255, 100, 0, 0}},
                      ClampRow{"InfiniteBlue", " 0, 0, " + kInfinite, {0, 0, 255, 100, 0, 100}},
                      ClampRow{"NegativeGreyIsBlack", " -1, -1, -1", {0, 0, 0, 100, 100, 100}},
                      ClampRow{"AboveWhiteIsWhite", " 300, 256, 1000", {255, 255, 255, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Failures and other copies of the program ----------------------------------------------

struct FailureRow {
    const char* name;
    forms::Step failing;
    bool deleting;
    const char* said;
};

// The notice names the step that failed and ends with the system's text for EIO, the error the
// disk's hook returns.
constexpr const char* kCannotWrite = "no se puede guardar «colora» al escribir: Input/output error";
constexpr const char* kCannotRename =
    "no se puede guardar «colora» al renombrar: Input/output error";

class FailedRewrite : public PaletteWindow, public ::testing::WithParamInterface<FailureRow> {};

// Fails one step of the rewrite and expects file, swatches, tool tips and ultimo as before, with a
// single notice beside the button pressed. The palette may therefore take over a new state only
// after the file has been replaced.
TEST_P(FailedRewrite, LeavesTheFileAndThePaletteAsTheyWere) {
    const FailureRow& row = GetParam();
    ui::Form1& f = start(savedFile(3));
    hoverAll();
    const std::vector<std::string> tips = toolTips();
    // Set after the window has loaded its colours, so the failure meets the rewrite and nothing
    // earlier.
    failRewritesAt(row.failing);
    if (row.deleting) {
        click(2);
        f.Command4.click();
    } else {
        f.HScroll1.setValue(9);
        f.Command3.click();
    }

    const forms::Button& button = row.deleting ? f.Command4 : f.Command3;
    EXPECT_EQ(notices(), (std::vector<Told>{{row.said, &button}}));
    EXPECT_EQ(ScratchFolder::read("colora"), savedFile(3));
    EXPECT_EQ(f.palette.ultimo, 2);
    EXPECT_EQ(swatches(), showing(savedColours(3)));
    EXPECT_EQ(toolTips(), tips);
    // The line kept in memory has to survive as well. If a failed delete had dropped it, the
    // swatches could still look right until the next operation.
    EXPECT_EQ(f.palette.lineas[2], text(saved(2)));

    // Once the disk is sound again, the palette saves as before: nothing of the failure stays.
    healDisk();
    f.HScroll1.setValue(11);
    f.Command3.click();
    // Read from the bars because green and blue differ by row: after the delete rows they are
    // those of the clicked colour, after the save rows those the window started with.
    const ColourWord seen = rgb(f.HScroll1.value(), f.HScroll2.value(), f.HScroll3.value());
    EXPECT_EQ(notices(), std::vector<Told>{});
    EXPECT_EQ(ScratchFolder::read("colora"), savedFile(3) + text(seen) + "\r\n");
    EXPECT_EQ(f.palette.ultimo, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedRewrite,
    ::testing::Values(FailureRow{"SaveCannotWrite", forms::Step::Write, false, kCannotWrite},
                      FailureRow{"SaveCannotRename", forms::Step::Rename, false, kCannotRename},
                      FailureRow{"DeleteCannotWrite", forms::Step::Write, true, kCannotWrite},
                      FailureRow{"DeleteCannotRename", forms::Step::Rename, true, kCannotRename}),
    [](const auto& info) { return std::string(info.param.name); });

// The window counts 21 colours and leaves the button on, while the file already holds 22. The save
// has to go by the file and not by its own count, refuse, and then show what it found there.
TEST_F(PaletteWindow, ASaveIntoAFileThatAnotherCopyFilledWritesNothing) {
    ui::Form1& f = start(savedFile(21));
    // With the button off the click would write nothing either, and the refusal would not have
    // been put to the test.
    ASSERT_TRUE(f.Command3.enabled());
    ScratchFolder::write("colora", savedFile(22));
    f.Command3.click();
    EXPECT_EQ(notices(),
              (std::vector<Told>{{"«colora» ya tiene 22 colores; no se ha guardado el color visto",
                                  &f.Command3}}));
    EXPECT_EQ(ScratchFolder::read("colora"), savedFile(22));
    EXPECT_EQ(swatches(), showing(savedColours(22)));
    EXPECT_EQ(f.palette.ultimo, 21);
    EXPECT_FALSE(f.Command3.enabled());
}

struct ChangedRow {
    const char* name;
    int savedCount;
    int selected;
    std::string changedTo;  // what another copy of the program left in the file
    std::vector<ColourWord> shown;
};

class ChangedBehindTheWindow : public PaletteWindow,
                               public ::testing::WithParamInterface<ChangedRow> {};

// Before deleting, the selected place in the file must still hold the colour that was selected. If
// it does not, the file stays as the other copy left it and the palette loads it, with no swatch
// selected.
TEST_P(ChangedBehindTheWindow, ADeleteDeletesNothingAndShowsTheFile) {
    const ChangedRow& row = GetParam();
    ui::Form1& f = start(savedFile(row.savedCount));
    click(row.selected);
    // Must come after the click, so that the selection refers to the old contents and the button
    // meets the new ones.
    ScratchFolder::write("colora", row.changedTo);
    f.Command4.click();
    EXPECT_EQ(notices(),
              (std::vector<Told>{
                  {"«colora» ha cambiado; no se ha eliminado ningún color", &f.Command4}}));
    EXPECT_EQ(ScratchFolder::read("colora"), row.changedTo);
    EXPECT_EQ(swatches(), showing(row.shown));
    EXPECT_EQ(f.palette.ultimo, static_cast<int>(row.shown.size()) - 1);
    EXPECT_EQ(borders(), selection(std::nullopt));
    EXPECT_FALSE(f.Command4.enabled());
}

// In the first row index 4 no longer exists in a file of three. In the second the first line is
// gone, so index 1 now holds saved(2) where saved(1) was selected; going by the index alone would
// delete the wrong colour.
INSTANTIATE_TEST_SUITE_P(
    Files, ChangedBehindTheWindow,
    ::testing::Values(ChangedRow{"SelectedLineGone", 5, 4, savedFile(3), savedColours(3)},
                      ChangedRow{
                          "AnotherColourInItsPlace", 3, 1, savedLines(1, 3), {saved(1), saved(2)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableRow {
    const char* name;
    bool deleting;
    const char* said;
};

class UnreadableFile : public PaletteWindow, public ::testing::WithParamInterface<UnreadableRow> {};

TEST_P(UnreadableFile, NothingIsWrittenOverIt) {
    ui::Form1& f = start(savedFile(3));
    // Selected while the file can still be read, because Command4 is off without a selected
    // colour. Saving needs no selection.
    if (GetParam().deleting) click(1);
    failReads(true);
    forms::Button& button = GetParam().deleting ? f.Command4 : f.Command3;
    button.click();
    // Expected twice, on either side of the refusal: once for the read the button asks for and
    // once for the reload.
    const std::string unreadable = "no se puede leer «colora»: Input/output error";
    // The reload after the refusal cannot read the file either; it is told apart from the button.
    EXPECT_EQ(notices(),
              (std::vector<Told>{
                  {unreadable, &button}, {GetParam().said, &button}, {unreadable, nullptr}}));
    failReads(false);
    EXPECT_EQ(ScratchFolder::read("colora"), savedFile(3));
    // Loads the saved colours again now that reads work, which the failed reload could not do.
    f.palette.guardados();
    EXPECT_EQ(swatches(), showing(savedColours(3))) << "the saved colours come back unharmed";
}

INSTANTIATE_TEST_SUITE_P(
    Operations, UnreadableFile,
    ::testing::Values(UnreadableRow{"Save", false,
                                    "no se ha guardado el color visto, para no perder "
                                    "los de «colora»"},
                      UnreadableRow{"Delete", true,
                                    "no se ha eliminado ningún color, para no perder los "
                                    "de «colora»"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
