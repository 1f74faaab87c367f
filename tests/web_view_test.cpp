// The browser binding's frames: what the page is told after each input.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/web/view.h"
#include "model/srgb.h"
#include "model/vision.h"
#include "support/memory_files.h"
#include "ui/form1.h"

namespace {

using forms::web::Input;

// A form, its files in memory and the view a browser would talk to. The members are built in the
// order written and each refers to the one before, so files must stay above form and form above
// view.
struct Page {
    testing_support::MemoryFiles files;
    // The comma is the decimal separator that the form writes in its captions.
    ui::Form1 form{files, ','};
    forms::web::WebView view{form.window};
    // Kept because later frames hold changes alone, while the tables of codes and the full
    // description are looked up in this one.
    std::string first;

    Page() {
        view.start(1024);
        // Taking the first frame here uses up the full description, so a test's next frame shows
        // just what its own input did.
        first = view.frame();
    }
    // The page knows a control by its place in the stacking order. A control that is not in the
    // list would give the list's size, one past the last index.
    int index(const forms::Control& control) {
        const auto& all = form.window.stacking();
        return static_cast<int>(std::find(all.begin(), all.end(), &control) - all.begin());
    }
    // Drops the answer of deliver(), which tells whether the input was taken; the test of the keys
    // calls deliver() itself for that reason.
    void send(const forms::Control& control, Input input, int value = 0) {
        view.deliver(index(control), input, value);
    }
    // The names of the controls a frame describes.
    std::set<std::string> described(const std::string& frame) {
        // A set folds equal names together, so comparing its size with stacking() works because
        // every control has a name of its own.
        std::set<std::string> names;
        // Static, so that the expression is compiled once and not for every frame.
        static const std::regex entry("\"index\":([0-9]+)");
        for (std::sregex_iterator it(frame.begin(), frame.end(), entry), end; it != end; ++it)
            names.insert(form.window.stacking()[std::stoul((*it)[1])]->name());
        return names;
    }
};

// The second frame has no input before it and must come out empty, which shows that the view
// remembers what it has sent.
TEST(WebView, TheFirstFrameDescribesTheWholeWindowThenNothingIsLeftToSay) {
    Page page;
    EXPECT_EQ(page.described(page.first).size(), page.form.window.stacking().size());
    for (const char* part : {"\"window\":{\"caption\":\"Mezcla de colores Velmo\"",
                             "\"tabOrder\":", "\"surface\":[[\"outline\",", "\"focusable\":"})
        EXPECT_NE(page.first.find(part), std::string::npos) << part;
    EXPECT_EQ(page.view.frame(), "{\"controls\":[]}");
}

TEST(WebView, AFrameAfterAnInputDescribesOnlyWhatChanged) {
    struct Row {
        const char* name;
        // A function and not a reference, because each row gets a form of its own that does not
        // exist yet when the table is made.
        forms::Control& (*control)(ui::Form1&);
        Input input;
        int value;
        std::set<std::string> described;
        // Whether the drawn surface is sent again, which the lights do not cause and the inks do.
        bool surface;
    };
    // The first two rows pin the reach of a change: a light touches its bar, label, line and the
    // seen colour, an ink its bar, label and picture. The last two show that an input without
    // effect describes nothing; the green bar already stands at 0.
    const Row rows[] = {
        {"red light stepped",
         [](ui::Form1& f) -> forms::Control& { return f.HScroll1; },
         Input::Step,
         +1,
         {"HScroll1", "Label1", "Line1", "Shape2"},
         false},
        {"cyan ink let go at 50",
         [](ui::Form1& f) -> forms::Control& { return f.HScroll4; },
         Input::Release,
         50,
         {"HScroll4", "Label4", "Image2"},
         true},
        {"an empty swatch clicked",
         [](ui::Form1& f) -> forms::Control& { return f.Label7[3]; },
         Input::Click,
         0,
         {},
         false},
        {"a bar released where it stands",
         [](ui::Form1& f) -> forms::Control& { return f.HScroll2; },
         Input::Release,
         0,
         {},
         false},
    };
    for (const Row& row : rows) {
        // A new page for each row, since a shared one would carry the values of the row before.
        Page page;
        page.send(row.control(page.form), row.input, row.value);
        const std::string frame = page.view.frame();
        EXPECT_EQ(page.described(frame), row.described) << row.name;
        EXPECT_EQ(frame.find("\"surface\"") != std::string::npos, row.surface) << row.name;
    }
}

// Three equal inks share the mixture in thirds: 100 / 3 is written with five decimals and the
// form's comma as 33,33333.
TEST(WebView, SharesCarryTheSeparatorThePageHandsDown) {
    Page page;
    page.send(page.form.HScroll4, Input::Step, +1);
    page.send(page.form.HScroll5, Input::Step, +1);
    page.send(page.form.HScroll6, Input::Step, +1);
    EXPECT_NE(page.view.frame().find("\"caption\":\"33,33333\""), std::string::npos);
}

TEST(WebView, ARefusedSaveIsToldBesideItsButton) {
    Page page;
    // Set once the page is up, so the write that fails is the one the click asks for.
    page.files.failWrites = true;
    page.send(page.form.Command3, Input::Click);
    // The notice carries the index of the button it belongs to, worked out here so that a change
    // in the stacking order does not break the test.
    const std::string expected =
        "\"notices\":[{\"text\":\"no se puede guardar «colora»: "
        "Input/output error\",\"near\":" +
        std::to_string(page.index(page.form.Command3)) + "}]";
    EXPECT_NE(page.view.frame().find(expected), std::string::npos);
}

TEST(WebView, ThePanelTakesTheKeysOffWhatItCovers) {
    Page page;
    page.send(page.form.Command1, Input::Click);
    const std::string frame = page.view.frame();
    const auto at = frame.find("\"focusable\":[");
    ASSERT_NE(at, std::string::npos);
    // 13 is the length of the text searched for, quotes, colon and bracket included; what is left
    // is the bare list up to its closing bracket.
    const std::string list = frame.substr(at + 13, frame.find(']', at) - at - 13);
    // One entry for each stop of the keyboard: 6 + 1 + 2 + 1 + 4 + 22 + 4 = 40.
    std::vector<bool> focusable;
    // Each round moves to the character after the next comma.
    for (std::size_t i = 0; i < list.size(); i = list.find(',', i) + 1) {
        focusable.push_back(list.compare(i, 4, "true") == 0);
        // Must leave here after the last entry: npos + 1 wraps to 0, and the loop would begin the
        // list again.
        if (list.find(',', i) == std::string::npos) break;
    }
    // In the keyboard order: the six bars, the box, the two information buttons, the close picture,
    // the four palette buttons (hidden, which the page knows), the 22 swatches; then, beside the
    // form, the challenges' two buttons, summary and close picture.
    ASSERT_EQ(focusable.size(), 40u);
    // The six covered bars refuse the focus; the box, the two information buttons and the close
    // picture keep it.
    EXPECT_EQ(
        std::vector<bool>(focusable.begin(), focusable.begin() + 10),
        (std::vector<bool>{false, false, false, false, false, false, true, true, true, true}));
    // Ten stops and the four palette buttons come before it, so 14 is the first swatch.
    EXPECT_FALSE(focusable[14]) << "the swatches' stop is covered";
    page.send(page.form.HScroll1, Input::Step, +1);
    EXPECT_EQ(page.form.HScroll1.value(), 1) << "code may still move a covered bar";
    // Sent as the page would send it, although the list has told the page that the swatch takes no
    // focus.
    page.send(page.form.Label7[0], Input::Key, static_cast<int>(forms::Key::Right));
    EXPECT_EQ(page.view.frame().find("\"focus\""), std::string::npos)
        << "a covered swatch takes no keys";
}

// Follows the width beside the form from 0 to 240 and back as the challenges open and close.
TEST(WebView, TheChallengesBesideTheFormWidenThePagesWindowByTheirWidth) {
    Page page;
    EXPECT_NE(page.first.find("\"side\":0"), std::string::npos);
    EXPECT_NE(page.first.find("\"caption\":\"Siguiente\""), std::string::npos)
        << "a button of words says them";
    EXPECT_NE(page.first.find("\"wrap\":true"), std::string::npos) << "a sentence wraps";
    // Opened by a direct call and not by an input, and the next frame must find the change all the
    // same.
    page.form.retos.open();  // as "Retos" does
    const std::string opened = page.view.frame();
    EXPECT_NE(opened.find("\"side\":240"), std::string::npos);
    for (const char* name : {"Label9", "Label11", "Command7", "Command8", "Image4"})
        EXPECT_TRUE(page.described(opened).count(name)) << name;
    // Asks for the result before any move is made, hence the 0. The line break is searched for in
    // its escaped form, because the text sits inside a JSON string.
    page.send(page.form.retos.Command8, Input::Click);
    EXPECT_NE(page.view.frame().find("\"text\":\"Reto 1: no conseguido (0 movimientos)\\r\\n"),
              std::string::npos);
    page.send(page.form.retos.Image4, Input::Click);
    EXPECT_NE(page.view.frame().find("\"side\":0"), std::string::npos);
}

// The number the first frame gives a name in one of its tables of codes.
int code(const std::string& frame, const std::string& table, const std::string& name) {
    // The [^}]* keeps the search inside the table that was named, so an equal name in a later
    // table does not match. This needs tables without inner braces.
    const std::regex entry("\"" + table + "\":\\{[^}]*\"" + name + "\":([0-9]+)");
    std::smatch found;
    // -1 stands for a name that is not there; the callers assert on it before they use the code.
    if (!std::regex_search(frame, found, entry)) return -1;
    return std::stoi(found[1]);
}

// Sends keys the way the page does, by numbers looked up in the first frame, so a renamed or lost
// code fails here. The answer of deliver() says whether the browser should keep the key for
// itself.
TEST(WebView, KeysArriveByTheCodesOfTheFirstFrameAndTheBrowserKeepsTheOnesNotTaken) {
    Page page;
    const int key = code(page.first, "input", "key");
    ASSERT_GE(key, 0);
    struct Row {
        const char* name;
        forms::Control& (*control)(ui::Form1&);
        const char* key;
        bool taken;
        int red;  // the red light after the key
    };
    // Taken and red are checked apart, because a key can be taken without moving the light: Right
    // on a swatch is taken and leaves red at 0.
    const Row rows[] = {
        {"End on the red bar", [](ui::Form1& f) -> forms::Control& { return f.HScroll1; }, "end",
         true, 255},
        {"Page Down on the red bar", [](ui::Form1& f) -> forms::Control& { return f.HScroll1; },
         "pageDown", true, 1},
        {"Space on the red bar", [](ui::Form1& f) -> forms::Control& { return f.HScroll1; },
         "space", false, 0},
        {"Page Down on a swatch", [](ui::Form1& f) -> forms::Control& { return f.Label7[0]; },
         "pageDown", false, 0},
        {"Right on a swatch", [](ui::Form1& f) -> forms::Control& { return f.Label7[0]; }, "right",
         true, 0},
    };
    for (const Row& row : rows) {
        // Starts red at 0 again; otherwise the 255 that End leaves would show in the rows after
        // it.
        Page p;
        const int value = code(p.first, "key", row.key);
        ASSERT_GE(value, 0) << row.key;
        EXPECT_EQ(p.view.deliver(p.index(row.control(p.form)), static_cast<Input>(key), value),
                  row.taken)
            << row.name;
        EXPECT_EQ(p.form.HScroll1.value(), row.red) << row.name;
    }
}

// The number given to frame() is the control that has the focus in the page, and the answer names
// another one only if the focus has to move.
TEST(WebView, TheFocusOpensOnTheFirstStopAndIsHandedOnByTheCore) {
    Page page;
    EXPECT_NE(page.first.find("\"focus\":" + std::to_string(page.index(page.form.HScroll1))),
              std::string::npos);
    // Looked up before the click, as the page would still have its focus on this button when it
    // asks for the frame.
    const int examples = page.index(page.form.Command5);
    page.send(page.form.Command5, Input::Click);
    EXPECT_NE(page.view.frame(examples).find("\"focus\":" +
                                             std::to_string(page.index(page.form.Command6))),
              std::string::npos)
        << "the button that disabled itself hands the focus on";
    page.send(page.form.HScroll1, Input::Step, +1);
    // The focus is on a control that can keep it, so the frame must leave it alone.
    EXPECT_EQ(page.view.frame(page.index(page.form.HScroll1)).find("\"focus\""), std::string::npos);
}

// A change of scale makes the whole window new to the page, so one frame describes every control
// again. The scale has two parts, the screen's ratio and the user's zoom, and the layout uses
// their product.
TEST(WebView, AtAnotherScaleTheWholeWindowIsDescribedAgainInItsDevicePixels) {
    Page page;
    // There are 15 twips to a pixel: 600, 720, 855 and 300 twips are 40, 48, 57 and 20 pixels.
    EXPECT_NE(page.first.find("\"rect\":[40,48,57,20]"), std::string::npos) << "HScroll1 at 1";
    page.view.rescale(1.25, 1.2);  // 1.5 device pixels to a pixel of the design
    const std::string frame = page.view.frame();
    EXPECT_EQ(page.described(frame).size(), page.form.window.stacking().size());
    // The right edge of HScroll1 is at 97 pixels; 97 * 1.5 = 145.5 rounds to 146, and 146 - 60
    // gives the width of 86. Ratio and zoom are sent in millionths, so 1.25 is 1250000.
    for (const char* part : {
             // 600, 720, 855 x 300 twips: its edges mapped, not its size alone.
             "\"name\":\"HScroll1\",\"rect\":[60,72,86,30]",
             "\"width\":551,\"height\":596",
             "\"scale\":{\"ratio\":1250000,\"zoom\":1200000,\"line\":2,\"focusRing\":2,",
             "\"pictures\":{\"percent\":150,\"suffix\":\"_1.5x\"}",
             "\"pageIcons\":{\"percent\":150,",  // the screen's 1.25 alone
             "\"surface\":[[\"outline\",",
         })
        EXPECT_NE(frame.find(part), std::string::npos) << part;
    EXPECT_EQ(page.view.frame(), "{\"controls\":[]}") << "the same scale: nothing to draw again";
    page.view.rescale(1.25, 1);
    // The drawing was made at 1.5, so 93 / 1.5 = 62 pixels of the design, and 62 * 1.25 = 77.5
    // rounds to 78.
    EXPECT_EQ(page.view.shownSide(93), 78) << "the eye's 1.5x drawing made smaller for 1.25";
}

TEST(WebView, AScreenReaderHearsTheBarsValueTheSelectedSwatchAndTheHeadingsWhereTheyAre) {
    Page page;
    EXPECT_NE(page.first.find("\"captions\":[{\"spoken\":\"Mezcla aditiva\",\"heading\":true"),
              std::string::npos);
    const std::regex list("\"lists\":\\[\\{\"name\":\"[^\"]+\",\"items\":\\[([0-9,]+)\\]");
    // Holds positions inside page.first and no copy of the text, so that string has to stay as it
    // is until the count below is done.
    std::smatch found;
    ASSERT_TRUE(std::regex_search(page.first, found, list));
    // The items are separated by commas, so there is one more item than there are commas.
    EXPECT_EQ(std::count(found[1].first, found[1].second, ',') + 1, 22) << "the 22 swatches";
    EXPECT_NE(page.first.find("\"coveredCaptions\":[false,"), std::string::npos);
    page.send(page.form.HScroll1, Input::Step, +1);
    // The value goes out as a number and as words, so the bar can be read as "1 de 255".
    EXPECT_NE(page.view.frame().find("\"value\":1,\"maximum\":255,\"valueText\":\"1 de 255\""),
              std::string::npos);
    page.send(page.form.Command5, Input::Click);  // the examples
    // The examples come first because an empty swatch does not react to a click, as the rows for
    // changed controls show.
    page.send(page.form.Label7[4], Input::Click);
    // The [^{]* cannot cross into the next object, so the mark found belongs to this swatch and
    // not to a later one.
    const std::regex selected("\\{\"index\":" + std::to_string(page.index(page.form.Label7[4])) +
                              ",[^{]*\"selected\":true");
    EXPECT_TRUE(std::regex_search(page.view.frame(), selected));
    page.send(page.form.Command1, Input::Click);  // the information panel covers the headings
    // The first heading was false in the first frame and is true now that the panel lies over it.
    EXPECT_NE(page.view.frame().find("\"coveredCaptions\":[true,"), std::string::npos);
}

// The times are handed in by the test, so nothing has to wait. A changed value is held until 500
// after the last input, while the result of an action goes out with the next frame.
TEST(WebView, AnnouncementsComeWhenTheQueueSaysTheyAreDue) {
    Page page;
    // Tells the view when the last input came: 1000 + 500 makes the announcement due at 1500.
    page.view.input(1000);
    page.send(page.form.HScroll1, Input::Step, +1);
    const std::string stepped = page.view.frame(-1, 1010);
    EXPECT_EQ(stepped.find("\"announce\":"), std::string::npos) << "not while the keys go on";
    // At 1010 there are 1500 - 1010 = 490 to go, which tells the page when to ask again.
    EXPECT_NE(stepped.find("\"announceIn\":490"), std::string::npos);
    // Exactly at the due time, which already counts as due.
    const std::string rested = page.view.frame(-1, 1500);
    EXPECT_NE(rested.find("\"announce\":\"Color visto, negro, rojo 1, verde 0, azul 0\""),
              std::string::npos)
        << rested;
    EXPECT_EQ(rested.find("\"announceIn\""), std::string::npos) << "nothing more is pending";
    page.send(page.form.Command3, Input::Click);
    EXPECT_NE(page.view.frame(-1, 1600).find("\"announce\":\"Color guardado 1"), std::string::npos)
        << "an action's own result at once";
}

// The page's files while another tab holds their lock: a change waits, and runs at turn().
class TakingTurns final : public forms::FileSystem {
public:
    // Reading and writing go straight through to these files; it is hold() alone that decides when
    // a change may start.
    testing_support::MemoryFiles memory;
    // True just while turn() runs, and it is what hold() looks at.
    bool mine = false;
    std::vector<std::function<void()>> waiting;

    forms::ReadResult read(const std::string& name) override { return memory.read(name); }
    forms::WriteResult replace(const std::string& name, std::string_view bytes) override {
        return memory.replace(name, bytes);
    }
    // With the lock in hand it answers with a plain Hold and the change goes on. Otherwise it
    // keeps the callback, and answers Later so that the caller stops there.
    forms::Hold hold(const std::string&, std::function<void()> again) override {
        if (mine) return {};
        waiting.push_back(std::move(again));
        return {forms::Hold::Status::Later, {}, nullptr};
    }
    void turn() {
        // Must be set before the changes run: each one asks for the lock again, and would be put
        // back in the queue.
        mine = true;
        // The queue is emptied before the first change runs, so a change that queues another one
        // does not disturb the loop.
        for (auto& change : std::exchange(waiting, {})) change();
        mine = false;
    }
};

TEST(WebView, ASaveOrDeleteThatWaitedForTheLockIsAnnouncedWhenItIsMade) {
    // Page is not used here because it brings its own files. The order is the same: the files
    // outlive the form, and the form outlives the view.
    TakingTurns files;
    ui::Form1 form{files, ','};
    forms::web::WebView view{form.window};
    view.start(1024);
    // Throws the first frame away, so that the frames below hold changes alone.
    view.frame();
    const auto& all = form.window.stacking();
    const auto index = [&](const forms::Control& c) {
        return static_cast<int>(std::find(all.begin(), all.end(), &c) - all.begin());
    };
    view.deliver(index(form.HScroll1), Input::Step, +1);
    view.deliver(index(form.Command3), Input::Click, 0);
    // The click has been delivered but the save is still in the queue, so announcing it now would
    // be untrue if it failed later.
    EXPECT_EQ(view.frame(-1, 10).find("Color guardado"), std::string::npos) << "nothing saved yet";
    // Plays the part of the other tab letting go: the save runs now, outside any input from the
    // page, and the next frame has to tell of it.
    files.turn();
    EXPECT_NE(view.frame(-1, 20).find("\"announce\":\"Color guardado 1,"), std::string::npos);
    view.deliver(index(form.Label7[0]), Input::Click, 0);
    // Takes out what the click on the swatch has to say, before the deletion is asked for.
    view.frame(-1, 30);
    view.deliver(index(form.Command4), Input::Click, 0);
    files.turn();
    EXPECT_NE(view.frame(-1, 40).find("\"announce\":\"Color guardado 1 eliminado"),
              std::string::npos);
}

// Every character six pixels wide, in every face and size.
class SixPixels final : public forms::TextMeasure {
public:
    // Face, size and narrowness are ignored, so a smaller face wins no room and a text that is too
    // wide goes down to the smallest size.
    double advance(std::string_view text, const forms::Font&, int, bool) const override {
        return 6.0 * static_cast<double>(text.size());
    }
};

TEST(WebView, ThePageShowsTheCaptionsAsTheCoreFitsThemAndColoursInTheStandardScheme) {
    SixPixels measure;
    testing_support::MemoryFiles files;
    ui::Form1 form{files, ','};
    forms::web::WebView view{form.window, &measure};
    view.start(1024);
    const std::string first = view.frame();
    // Red is the low byte of a colour word, so 255 is pure red.
    EXPECT_NE(first.find("\"caption\":\"0\",\"back\":255,"), std::string::npos)
        << "the red value's label in its own colour";
    // 12 points at 96 to the inch are 16 pixels. The squeeze is sent in millionths, so 1000000
    // means none.
    EXPECT_NE(first.find("\"fit\":{\"narrow\":false,\"pixels\":16,\"squeeze\":1000000}"),
              std::string::npos)
        << "a 0 fits its label, 12 points in 16 pixels";
    EXPECT_NE(first.find("\"back\":15724527"), std::string::npos) << "button face: #efefef";
    // This number is 0x8000000F, the button face as a system colour; the page could not paint it,
    // so it has to be resolved first.
    EXPECT_EQ(first.find("\"back\":2147483663"), std::string::npos) << "no system word is sent";
    // Moves the bars directly and not through the view, and the next frame must still show the new
    // shares.
    for (forms::ScrollBar* bar : {&form.HScroll4, &form.HScroll5, &form.HScroll6}) bar->stepBy(+1);
    // 48 pixels in any face: the narrow face, made as small as a face may be, and squeezed.
    const std::regex share(
        "\"caption\":\"33,33333\",\"back\":[0-9]+,\"fore\":[0-9]+,\"border\":false,"
        "\"fit\":\\{\"narrow\":true,\"pixels\":6,\"squeeze\":[0-9]+\\}");
    EXPECT_TRUE(std::regex_search(view.frame(), share));
    const auto& all = form.window.stacking();
    const int box = static_cast<int>(std::find(all.begin(), all.end(), &form.Text1) - all.begin());
    // The lines of the text have at most 38 characters, 228 pixels at six each, so 360 is room
    // enough.
    EXPECT_EQ(view.fitText(box, 6 * 60), 15) << "the longest line fits: the face as designed";
    // At every size the longest line is wider than 60, so the search ends at its lower limit.
    EXPECT_EQ(view.fitText(box, 60), 6) << "no room: the smallest face";
    EXPECT_EQ(view.fitText(0, 60), 0) << "not a text box";
}

TEST(WebView, TheMenuIsDescribedOnceAndAgainWhenItsMarksChange) {
    Page page;
    EXPECT_NE(page.first.find("\"menu\":[{\"text\":\"Visión normal\",\"keys\":\"\","
                              "\"mark\":\"radio\",\"checked\":true,\"separator\":false,"
                              "\"command\":\"\"}"),
              std::string::npos);
    EXPECT_NE(page.first.find("{\"text\":\"Pantalla completa\",\"keys\":\"F11\","
                              "\"mark\":\"check\",\"checked\":false,\"separator\":false,"
                              "\"command\":\"fullScreen\"}"),
              std::string::npos);
    EXPECT_NE(page.first.find("\"command\":{\"zoomIn\":1,\"zoomOut\":2,\"zoomReset\":3,"
                              "\"fullScreen\":4}"),
              std::string::npos)
        << "the codes of the page's commands";
    // The choice is carried out inside the form, so there is no command left for the page.
    EXPECT_EQ(page.view.chooseMenu(1), forms::WindowCommand::None) << "Protanopía";
    const std::string next = page.view.frame();
    EXPECT_NE(next.find("{\"text\":\"Protanopía\",\"keys\":\"\",\"mark\":\"radio\","
                        "\"checked\":true"),
              std::string::npos);
    // The full screen is the page's own business, so its command is handed back for the page to
    // carry out.
    EXPECT_EQ(page.view.chooseMenu(13), forms::WindowCommand::FullScreen);
    // An index before the first entry or past the last one is answered with None and changes
    // nothing.
    EXPECT_EQ(page.view.chooseMenu(-1), forms::WindowCommand::None);
    EXPECT_EQ(page.view.chooseMenu(99), forms::WindowCommand::None);
    // Handing back a command moved no mark, so the menu is not sent again.
    EXPECT_EQ(page.view.frame().find("\"menu\""), std::string::npos) << "nothing changed";
}

// A new view reaches what the page cannot see for itself: each control, the surface and the page's
// own colours. The words for a screen reader stay with the true colour.
TEST(WebView, AViewSendsEveryColourAgainThroughItsFilter) {
    Page page;
    page.send(page.form.HScroll1, Input::Release, 255);
    page.send(page.form.HScroll2, Input::Release, 128);
    // Takes out the changes of the two bars, so the next frame shows what the view alone does.
    page.view.frame();
    page.form.setVision(model::Vision::protanopia);
    const std::string frame = page.view.frame();
    EXPECT_EQ(page.described(frame).size(), page.form.window.stacking().size())
        << "every control, in its new colours";
    // The expected colours come from the model and not from fixed numbers, so this test checks
    // that the filter is applied and leaves its arithmetic to the model's tests.
    const auto seen = model::simulate(model::Vision::protanopia, {255, 128, 0});
    const auto back = model::simulate(model::Vision::protanopia, {192, 192, 192});
    const auto face = model::simulate(model::Vision::protanopia, {0xEF, 0xEF, 0xEF});
    EXPECT_NE(
        frame.find("\"colours\":{\"back\":" + std::to_string(back.word()) + ",\"filtered\":true}"),
        std::string::npos)
        << "the window's back, and the page's own colours to filter";
    EXPECT_NE(frame.find("\"back\":" + std::to_string(seen.word()) + ","), std::string::npos)
        << "the seen colour as that eye sees it";
    EXPECT_NE(frame.find("\"back\":" + std::to_string(face.word()) + ","), std::string::npos)
        << "an empty swatch: the button face, resolved and filtered";
    EXPECT_NE(frame.find("\"surface\":"), std::string::npos);
    EXPECT_NE(frame.find("\"spoken\":\"Color visto, naranja, rojo 255, verde 128, azul 0\""),
              std::string::npos)
        << "a screen reader still hears the true colour";
    // In a colour word blue is the high byte and red the low one, so 0x0080FF is red 255, green
    // 128, blue 0.
    EXPECT_EQ(page.view.screenColour(forms::ColourWord{0x0080FFu}).word(), seen.word());
    // A system colour has to be resolved before it is filtered, which gives the same result as
    // filtering #efefef.
    EXPECT_EQ(page.view.screenColour(forms::system_colour::buttonFace).word(), face.word());
    EXPECT_EQ(page.view.frame(), "{\"controls\":[]}") << "then nothing again";
    page.form.setVision(model::Vision::normal);
    // 12632256 is 0xC0C0C0, the grey of 192 that was filtered above, now unchanged.
    EXPECT_NE(page.view.frame().find("\"colours\":{\"back\":12632256,\"filtered\":false}"),
              std::string::npos)
        << "the true colours back";
    // With the filter gone the colour comes back exactly as it was put in.
    EXPECT_EQ(page.view.screenColour(forms::ColourWord{0x0080FFu}).word(), 0x0080FFu);
}

}  // namespace
