/*
 * Drives the information panel through its buttons and looks at what the window then shows.
 * Command1 opens it with the theory text, Command2 with the about text, and clicking Image3 closes
 * it; the palette buttons are hidden in between. The last test takes a snapshot of the palette
 * before opening and another after closing, and the two must match for several palette states and
 * for both openers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/started_window.h"
#include "ui/form1.h"
#include "ui/theory_text.h"

namespace {

struct Started : testing_support::StartedWindow {
    using StartedWindow::StartedWindow;
    // The text box and the image that closes it must be visible together; either one alone does
    // not count as open.
    bool open() const { return form.Text1.visible() && form.Image3.visible(); }
    bool paletteButtonsShown() const {
        return form.Command3.visible() && form.Command4.visible() && form.Command5.visible() &&
               form.Command6.visible();
    }
};

// Characters, not bytes: the box shows UTF-8.
std::size_t characters(std::string_view text) {
    // A UTF-8 continuation byte has the bits 10xxxxxx, so counting the bytes that are not of that
    // form counts code points. An é is C3 A9: C3 counts, A9 does not, which gives one.
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Follows one window through about, theory, close, about, close, theory, so that leftovers of an
// earlier opening would show in a later one.
TEST(InfoPanel, OpensWithEitherTextFromEitherStateAndCloses) {
    Started s;
    auto& f = s.form;
    ASSERT_FALSE(f.Text1.visible());
    ASSERT_TRUE(s.paletteButtonsShown());

    f.Command2.click();
    EXPECT_TRUE(s.open());
    EXPECT_FALSE(f.Command3.visible() || f.Command4.visible() || f.Command5.visible() ||
                 f.Command6.visible());
    EXPECT_EQ(f.Text1.top(), 100);
    EXPECT_EQ(f.Text1.height(), 5200);

    // The panel is not closed first, so the longer-lived case of one text replacing the other in
    // an open box is covered.
    f.Command1.click();  // from the about text, still open
    EXPECT_EQ(f.Text1.text(), ui::theoryText()) << "the theory text comes back whole";

    f.Image3.click();
    EXPECT_FALSE(f.Text1.visible());
    EXPECT_FALSE(f.Image3.visible());
    EXPECT_TRUE(s.paletteButtonsShown());
    EXPECT_EQ(f.Text1.top(), 100) << "top and height stay until the next opening";

    f.Command2.click();
    f.Image3.click();
    f.Command1.click();
    EXPECT_EQ(f.Text1.text(), ui::theoryText());
}

// One line of 162 characters: the quotation between apostrophes with its doubled spaces, and the
// reference six spaces after it.
TEST(InfoPanel, TheAboutTextIsTheQuotationAsWritten) {
    Started s;
    s.form.Command2.click();
    const std::string& text = s.form.Text1.text();
    // The accented letters take two bytes each, so text.size() would be larger than this count.
    EXPECT_EQ(characters(text), 162u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_TRUE(text.starts_with("'Os doy un mandamiento nuevo:  que os améis los unos")) << text;
    EXPECT_NE(text.find(" amado, así  os améis también vosotros "), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(" a los otros.'      (Jn 13, 34)")) << text;
}

// What the palette shows and which buttons it offers, as the user finds them.
struct PaletteLook {
    std::array<bool, 4> enabled;  // Command3 to Command6
    std::array<std::uint32_t, 22> colours;
    std::array<forms::Border, 22> borders;
    std::array<int, 6> bars;
};

// Copies values out of the form, so a snapshot taken before a click does not follow later changes
// and can be compared with a second one.
PaletteLook lookOf(const ui::Form1& f) {
    PaletteLook look{};
    look.enabled = {f.Command3.enabled(), f.Command4.enabled(), f.Command5.enabled(),
                    f.Command6.enabled()};
    for (std::size_t i = 0; i < 22; ++i) {
        look.colours[i] = f.Label7[i].backColour().word();
        look.borders[i] = f.Label7[i].border();
    }
    look.bars = {f.HScroll1.value(), f.HScroll2.value(), f.HScroll3.value(),
                 f.HScroll4.value(), f.HScroll5.value(), f.HScroll6.value()};
    return look;
}

// Writes one line per colour, such as " 20, 128, 64" for the third, ended by CR LF. The first
// component makes each line distinct, and with 22 colours it reaches 210, still within a byte.
std::string savedColours(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += " " + std::to_string(10 * i) + ", 128, 64\r\n";
    return bytes;
}

// The panel changes what is shown, never what may be done: every button keeps its enabled state,
// the selection and the bars stay.
TEST(InfoPanel, OpeningAndClosingLeaveThePaletteAsItWas) {
    struct Row {
        const char* name;
        int saved;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*prepare)(ui::Form1&);
        std::array<bool, 4> enabled;  // save, delete, show and close the examples
    };
    // With three colours saved, selecting one enables delete, while selecting an example leaves it
    // disabled. With 22 saved the palette has no free place, so save is disabled.
    const Row rows[] = {
        {"saved_colour_selected",
         3,
         [](ui::Form1& f) { f.Label7[1].onClick(); },
         {true, true, true, false}},
        {"examples_shown", 3, [](ui::Form1& f) { f.Command5.click(); }, {true, false, false, true}},
        {"example_selected",
         3,
         [](ui::Form1& f) {
             f.Command5.click();
             f.Label7[7].onClick();
         },
         {true, false, false, true}},
        {"palette_full_and_a_colour_selected",
         22,
         [](ui::Form1& f) { f.Label7[21].onClick(); },
         {false, true, true, false}},
    };
    for (const Row& row : rows) {
        // A pointer to member names the button without needing a form, since each round creates
        // its own window further down.
        for (forms::Button ui::Form1::*const opener :
             {&ui::Form1::Command1, &ui::Form1::Command2}) {
            SCOPED_TRACE(std::string(row.name) +
                         (opener == &ui::Form1::Command1 ? ", theory" : ", about"));
            Started s({.colora = savedColours(row.saved)});
            auto& f = s.form;
            row.prepare(f);
            const PaletteLook before = lookOf(f);
            // Confirms that the preparation reached the intended state. Otherwise the comparison
            // after closing could pass on a palette that was never set up.
            ASSERT_EQ(before.enabled, row.enabled);
            (f.*opener).click();
            ASSERT_TRUE(s.open());
            f.Image3.click();
            EXPECT_TRUE(s.paletteButtonsShown());
            const PaletteLook after = lookOf(f);
            // Hiding the buttons must not be done by disabling them, or this would differ after
            // the panel closes.
            EXPECT_EQ(after.enabled, before.enabled);
            EXPECT_EQ(after.colours, before.colours);
            EXPECT_EQ(after.borders, before.borders);
            EXPECT_EQ(after.bars, before.bars);
        }
    }
}

}  // namespace
