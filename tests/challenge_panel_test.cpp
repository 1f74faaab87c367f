// The challenges beside the form: what the panel shows and says while a pupil plays a set with
// the window's own bars, how it counts their moves, the teacher's file, the keyboard order, and a
// window that is the form alone while the panel is closed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/focus.h"
#include "support/started_window.h"
#include "ui/form1.h"

namespace {

using forms::ColourWord;
using testing_support::StartedWindow;

// The window started on colour files in memory, with a comma for the decimals and, when given,
// the teacher's "retos".
struct Started : StartedWindow {
    // No value means there is no "retos" at all, which differs from an empty file. The file is
    // added once the base is built, which is early enough because the panel reads it on opening.
    explicit Started(std::optional<std::string> retos = std::nullopt)
        : StartedWindow({.decimalSeparator = ','}) {
        if (retos) files.files["retos"] = *retos;
    }
    ui::Form1& f = form;
    ui::ChallengePanel& panel = form.retos;
    // What a screen reader hears next, once the keys have rested.
    std::string heard() { return form.window.announcements().take(1'000'000); }
};

// What the panel shows while a challenge is on, or the summary once the set is over.
struct Shown {
    std::string heading, distance, words, hint;  // an empty hint: none shown
    // Red is in the lowest byte and blue in the highest: 0x0000FF is red, 0xFF0000 is blue.
    std::uint32_t target = 0, colour = 0;
    std::string summary;  // while the summary is shown, its lines
};

// Compares the panel with one expected state; the step's name goes into each failure, since many
// steps share these checks.
void expectShown(Started& s, const Shown& want, const std::string& step) {
    const auto& p = s.panel;
    // An empty summary is what marks a challenge as being on, so an expected state fills either
    // the summary or the other fields.
    const bool playing = want.summary.empty();
    EXPECT_EQ(p.Label9.visible(), playing) << step;
    EXPECT_EQ(p.Text2.visible(), !playing) << step;
    EXPECT_EQ(p.Command8.enabled(), playing) << step;
    if (!playing) {
        EXPECT_EQ(p.Text2.text(), want.summary) << step;
        // The labels of the challenge are hidden behind the summary, and their captions are not
        // compared, as they may still hold the last challenge.
        for (const forms::Label* hidden : {&p.Label11, &p.Label12, &p.Label15, &p.Label17})
            EXPECT_FALSE(hidden->visible()) << step << ": " << hidden->name();
        return;
    }
    EXPECT_EQ(p.Label9.caption(), want.heading) << step;
    EXPECT_EQ(p.Label11.backColour(), ColourWord{want.target}) << step;
    EXPECT_EQ(p.Label12.backColour(), ColourWord{want.colour}) << step;
    EXPECT_EQ(p.Label15.caption(), want.distance) << step;
    EXPECT_EQ(p.Label16.caption(), want.words) << step;
    // An empty hint asks for a hidden label, whatever caption it still carries.
    EXPECT_EQ(p.Label17.visible(), !want.hint.empty()) << step;
    if (!want.hint.empty()) {
        EXPECT_EQ(p.Label17.caption(), want.hint) << step;
    }
}

// An action and what the panel must show right after it. Steps build on one another, so moving or
// removing one changes what the later ones see.
struct Step {
    const char* name;
    std::function<void(Started&)> act;
    Shown shown;
};

void press(forms::Button& button) {
    button.click();
}

// The summary near the end also checks the counting. In challenge 1 red goes up a step, then to
// 255, then back a step, yet it says 2 moves, because the goal was reached on the second and later
// ones do not count. Bars keep their values between challenges: the third starts from green 255,
// left by the second, and so its hint asks for less green.
TEST(ChallengePanel, APupilPlaysTheFirstSetWithTheWindowsBars) {
    // The first set: red, green, blue, yellow, cyan, magenta, white, then the primaries at half.
    const Step steps[] = {
        {"opened",
         [](Started& s) { s.panel.open(); },
         {"Reto 1 de 10", "Distancia: 50,4", "muy lejos", "Pista: más rojo", 0x0000FF, 0x000000}},
        {"red a step up",
         [](Started& s) { s.f.HScroll1.stepBy(+1); },
         {"Reto 1 de 10", "Distancia: 50,3", "muy lejos", "Pista: más rojo", 0x0000FF, 0x000001}},
        {"red to its end",
         [](Started& s) { s.f.HScroll1.release(255); },
         {"Reto 1 de 10", "Distancia: 0,0", "¡Conseguido!", "", 0x0000FF, 0x0000FF}},
        {"moved on past the goal",
         [](Started& s) { s.f.HScroll1.stepBy(-1); },
         {"Reto 1 de 10", "Distancia: 0,2", "¡Conseguido!", "", 0x0000FF, 0x0000FE}},
        {"the next, from the bars as they stand",
         [](Started& s) { press(s.panel.Command7); },
         {"Reto 2 de 10", "Distancia: 86,6", "muy lejos", "Pista: más verde", 0x00FF00, 0x0000FE}},
        {"red down, green up",
         [](Started& s) {
             // Two separate releases, hence the 2 moves that the summary gives for challenge 2.
             s.f.HScroll1.release(0);
             s.f.HScroll2.release(255);
         },
         {"Reto 2 de 10", "Distancia: 0,0", "¡Conseguido!", "", 0x00FF00, 0x00FF00}},
        {"the third, left alone",
         [](Started& s) { press(s.panel.Command7); },
         {"Reto 3 de 10", "Distancia: 83,2", "muy lejos", "Pista: menos verde", 0xFF0000,
          0x00FF00}},
        {"an ink bar is no move of the lights",
         [](Started& s) { s.f.HScroll4.release(40); },
         {"Reto 3 de 10", "Distancia: 83,2", "muy lejos", "Pista: menos verde", 0xFF0000,
          0x00FF00}},
        {"finished early",
         [](Started& s) { press(s.panel.Command8); },
         {.summary = "Reto 1: conseguido en 2 movimientos\r\n"
                     "Reto 2: conseguido en 2 movimientos\r\n"
                     "Reto 3: no conseguido (0 movimientos)\r\n"
                     "Reto 4: no empezado\r\nReto 5: no empezado\r\nReto 6: no empezado\r\n"
                     "Reto 7: no empezado\r\nReto 8: no empezado\r\nReto 9: no empezado\r\n"
                     "Reto 10: no empezado\r\nConseguidos: 2 de 10"}},
        {"on to the next set",
         [](Started& s) { press(s.panel.Command7); },
         {"Reto 1 de 10", "Distancia: 33,1", "muy lejos", "Pista: más azul", 0xC0C0C0, 0x00FF00}},
    };
    Started s;
    for (const Step& step : steps) {
        step.act(s);
        expectShown(s, step.shown, step.name);
    }
    // The set's title is not among the fields of Shown, so it is checked once here, after the last
    // step has moved on to the second set.
    EXPECT_EQ(s.panel.Label8.caption(), "Grises y terciarios de la luz");
}

// Nine clicks lead from challenge 1 to 10 without solving any; the tenth has no challenge left to
// go to and ends the set.
TEST(ChallengePanel, TheLastSiguienteShowsTheSummary) {
    Started s;
    s.panel.open();
    for (int i = 0; i < 9; ++i) s.panel.Command7.click();
    EXPECT_EQ(s.panel.Label9.caption(), "Reto 10 de 10");
    s.panel.Command7.click();
    EXPECT_TRUE(s.panel.Text2.visible());
    // The same button now leads to another set, and its tool tip has to say so.
    EXPECT_EQ(s.panel.Command7.toolTip(), "Siguiente conjunto de retos");
    EXPECT_FALSE(s.panel.Command8.enabled()) << "the set is over already";
}

// A move is an action that changes a bar of the current kind of challenge, however many bars it
// changes. Cases get a window of their own, so that counts do not add up across them.
TEST(ChallengePanel, EachActionThatChangesTheBarsIsOneMove) {
    struct Case {
        const char* name;
        std::function<void(Started&)> act;
        int moves;
    };
    const Case cases[] = {
        {"a step of a light", [](Started& s) { s.f.HScroll2.stepBy(+1); }, 1},
        {"a light to its end", [](Started& s) { s.f.HScroll3.release(255); }, 1},
        {"three steps",
         [](Started& s) {
             // Separate calls are separate actions, so they count as 3 although they move the same
             // bar.
             for (int i = 0; i < 3; ++i) s.f.HScroll2.stepBy(+1);
         },
         3},
        {"a light set to the value it has", [](Started& s) { s.f.HScroll2.release(0); }, 0},
        {"an ink, in a challenge of the lights", [](Started& s) { s.f.HScroll5.stepBy(+1); }, 0},
        // Example 2 is green: the swatch sets six bars.
        {"a swatch picked",
         [](Started& s) {
             // The examples have to be on the swatches before one is picked; index 1 is then the
             // second line of "colorpre", 0, 255, 0.
             s.f.Command5.click();
             s.f.Label7[1].onClick();
         },
         1},
    };
    for (const Case& c : cases) {
        Started s;
        // Written before the action runs, so that the examples can be found when the case asks for
        // them.
        s.files.files["colorpre"] =
            " 255, 0, 0\r\n 0, 255, 0\r\n 0, 0, 255\r\n 1, 1, 1\r\n 2, 2, 2\r\n 3, 3, 3\r\n"
            " 4, 4, 4\r\n 5, 5, 5\r\n 6, 6, 6\r\n 7, 7, 7\r\n 8, 8, 8\r\n";
        // Opened before the action, because moves are counted only while a challenge is on.
        s.panel.open();
        c.act(s);
        // The first attempt belongs to challenge 1, which none of these actions leaves.
        EXPECT_EQ(s.panel.session()->attempts()[0].moves, c.moves) << c.name;
    }
}

// heard() also empties the queue, so each expected text holds only what was said since the call
// before it. Leaving one out would change the next.
TEST(ChallengePanel, AScreenReaderHearsTheChallengeTheDistanceAndTheHint) {
    Started s;
    s.panel.open();
    EXPECT_EQ(s.heard(),
              "Retos abiertos. Reto 1 de 10. Consigue este color con las luces, rojo, rojo 255, "
              "verde 0, azul 0. Distancia 50,4, muy lejos. Pista, más rojo");
    s.f.HScroll1.release(200);
    EXPECT_EQ(
        s.heard(),
        "Color visto, rojo, rojo 200, verde 0, azul 0. Distancia 11,8, lejos. Pista, más rojo")
        << "the distance follows the seen colour once the keys rest";
    // Reaching the goal drops the hint from what is said, and this is the second move that the
    // summary reports below.
    s.f.HScroll1.release(255);
    EXPECT_EQ(s.heard(),
              "Color visto, rojo, rojo 255, verde 0, azul 0. Distancia 0,0, ¡Conseguido!");
    s.panel.Command8.click();
    // Only the start is compared: 68 characters, cut inside the line for challenge 2. They are all
    // plain ASCII, so bytes and characters agree.
    EXPECT_EQ(s.heard().substr(0, 68),
              "Fin de los retos. Reto 1, conseguido en 2 movimientos. Reto 2, no em");
    s.panel.Image4.click();
    EXPECT_EQ(s.heard(), "Retos cerrados");
}

// Opening, closing and opening again must leave the form's own width and behaviour alone; the
// panel only adds width at the side.
TEST(ChallengePanel, ClosedItLeavesTheWindowToTheForm) {
    Started s;
    EXPECT_EQ(s.form.window.sideWidth(), 0);
    for (const forms::Control* control : s.panel.controls())
        EXPECT_FALSE(control->visible()) << control->name();
    s.panel.open();
    EXPECT_EQ(s.form.window.sideWidth(), ui::ChallengePanel::kWidth);
    EXPECT_EQ(s.form.window.outerWidth(), 5625) << "the form keeps its own size";
    // Each control of the panel starts at or beyond the right edge of the form's client area, so
    // none can cover the form.
    for (const forms::Control* control : s.panel.controls())
        EXPECT_GE(control->rect().left, s.form.window.design().clientWidth) << control->name();
    s.f.HScroll1.release(255);
    s.panel.Image4.click();
    EXPECT_EQ(s.form.window.sideWidth(), 0);
    for (const forms::Control* control : s.panel.controls())
        EXPECT_FALSE(control->visible()) << control->name();
    // Moving a bar with the panel closed must work without a challenge to count it in.
    s.f.HScroll1.release(10);  // no challenge is on
    s.panel.open();
    EXPECT_EQ(s.panel.Label9.caption(), "Reto 1 de 10") << "opened again, it starts over";
}

TEST(ChallengePanel, ItsStopsComeAfterTheFormsAndTerminarHandsTheFocusToTheSummary) {
    Started s;
    const auto& order = s.form.window.tabOrder();
    // The panel's four stops are the last of the window's tab order, so the form's own order is
    // the same with or without it.
    const std::vector<const forms::Control*> last(order.end() - 4, order.end());
    EXPECT_EQ(last, (std::vector<const forms::Control*>{&s.panel.Command7, &s.panel.Command8,
                                                        &s.panel.Text2, &s.panel.Image4}));
    forms::FocusKeeper keeper(s.form.window);
    for (const forms::Control* control : last)
        EXPECT_FALSE(forms::takesFocus(s.form.window, *control)) << "closed: " << control->name();
    s.panel.open();
    // The last swatch is the form's final stop, so the next one is the panel's first.
    EXPECT_EQ(keeper.nextAfter(&s.form.Label7[21]), &s.panel.Command7);
    s.panel.Command8.click();
    // The click disables the very button that had the focus, which therefore has to go somewhere:
    // to the summary that has just appeared.
    EXPECT_EQ(keeper.follow(&s.panel.Command8), &s.panel.Text2);
    s.panel.Image4.click();
    // Closing hides the button that had the focus and the rest of the panel with it, so the focus
    // goes back to the form's first bar.
    EXPECT_EQ(keeper.follow(&s.panel.Image4), &s.form.HScroll1);
}

TEST(ChallengePanel, EveryControlHasItsSpokenName) {
    Started s;
    s.panel.open();
    for (const forms::Control* control : s.panel.controls())
        EXPECT_FALSE(control->spoken().empty()) << control->name();
    EXPECT_EQ(s.panel.Label11.spoken(), "Color del reto, rojo, rojo 255, verde 0, azul 0");
    // The bars have not been moved, so the pupil's colour starts as black.
    EXPECT_EQ(s.panel.Label12.spoken(), "Tu color, negro, rojo 0, verde 0, azul 0");
    EXPECT_EQ(s.panel.Label15.spoken(), "Distancia 50,4, muy lejos");
}

TEST(ChallengePanel, TheTeachersFileStartsTheChallenges) {
    struct Case {
        const char* name;
        std::optional<std::string> retos;
        const char* set;
        const char* heading;
        const char* message;  // what the panel says of the file; empty for nothing
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "Primarios y secundarios de la luz", "Reto 1 de 10", "", {}},
        {"two colours and a word",
         " 255, 128, 0\r\nnaranja\r\n 10, 20, 30\r\n",
         "Retos de la clase",
         "Reto 1 de 2",
         "«retos»: 2 colores con las luces; 1 línea no es un color",
         {}},
        {"inks, with a colour no amounts give",
         "tintas\r\n 0, 255, 255\r\n 255, 255, 255\r\n",
         "Retos de la clase",
         "Reto 1 de 1",
         "«retos»: 1 color con las tintas; 1 color no sale con ninguna mezcla de tintas",
         {"La línea 3 (rojo 255, verde 255, azul 255) no sale con ninguna mezcla de tintas: se ha "
          "saltado"}},
        {"no colour",
         "luces\r\nhola\r\n",
         "Primarios y secundarios de la luz",
         "Reto 1 de 10",
         "«retos» no tiene ningún color que se pueda usar; quedan los retos incorporados",
         {"«retos» no tiene ningún color que se pueda usar; quedan los retos incorporados"}},
    };
    for (const Case& c : cases) {
        Started s(c.retos);
        // Throws away what was noticed while the window started, so that only notices from opening
        // the panel are compared.
        s.form.window.takeNotices();
        s.panel.open();
        EXPECT_EQ(s.panel.Label8.caption(), c.set) << c.name;
        EXPECT_EQ(s.panel.Label9.caption(), c.heading) << c.name;
        // The label is hidden when there is no file to speak of, and its caption is then empty
        // too.
        EXPECT_EQ(s.panel.Label18.visible(), *c.message != '\0') << c.name;
        EXPECT_EQ(s.panel.Label18.caption(), c.message) << c.name;
        std::vector<std::string> notices;
        for (const forms::Notice& notice : s.form.window.takeNotices()) {
            notices.push_back(notice.text);
            // A notice names the control it belongs beside, here the label with the message about
            // the file.
            EXPECT_EQ(notice.near, &s.panel.Label18) << c.name;
        }
        EXPECT_EQ(notices, c.notices) << c.name;
    }
}

// The file has one colour, so the first click already ends its set and the second moves on to the
// built-in ones, where a message about the file would be out of place.
TEST(ChallengePanel, TheFilesMessageGoesWithItsOwnSet) {
    Started s(" 255, 128, 0\r\n");
    s.panel.open();
    EXPECT_TRUE(s.panel.Label18.visible());
    s.panel.Command7.click();  // the summary of the teacher's set
    s.panel.Command7.click();  // the first built-in set
    EXPECT_EQ(s.panel.Label8.caption(), "Primarios y secundarios de la luz");
    EXPECT_FALSE(s.panel.Label18.visible());
}

// In a challenge of the inks the pupil's colour comes from the ink bars: the lights are all at 0
// and would give black, but 100 of the first ink gives the cyan that is asked for.
TEST(ChallengePanel, AnInkChallengeFollowsTheBucket) {
    Started s("tintas\r\n 0, 255, 255\r\n");
    s.panel.open();
    EXPECT_EQ(s.panel.Label10.caption(), "Consigue este color con las tintas");
    s.f.HScroll4.release(100);
    EXPECT_EQ(s.panel.Label16.caption(), "¡Conseguido!");
    EXPECT_EQ(s.panel.Label12.backColour(), ColourWord::fromRgb(0, 255, 255));
}

TEST(ChallengePanel, AnUnreadableFileLeavesTheBuiltInSets) {
    Started s(" 255, 128, 0\r\n");
    // Set after the window has started, so the read that fails is the one made when the panel
    // opens.
    s.files.failReads = true;
    s.form.window.takeNotices();
    s.panel.open();
    EXPECT_EQ(s.panel.Label8.caption(), "Primarios y secundarios de la luz");
    const auto notices = s.form.window.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    // Counted in bytes: 17 up to the opening quote, 5 for the name and 2 for each of the quotes in
    // UTF-8 make 26. What follows in the notice is left open.
    EXPECT_EQ(notices[0].text.substr(0, 26), "no se puede leer «retos»");
}

}  // namespace
