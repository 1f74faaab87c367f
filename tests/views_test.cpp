// The window seen as other eyes see it: the colour filter every binding paints through, the note
// that says so, the seen colour's tool tip, and everything else left at the true colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/colour_word.h"
#include "model/srgb.h"
#include "model/vision.h"
#include "support/started_window.h"

namespace {

using model::Vision;
using testing_support::StartedWindow;

// Compares the filter the window hands out with model::simulate, colour by colour. The primaries
// and orange change most between views, while the greys, black and white show whether neutral
// colours survive.
TEST(Views, EachViewFiltersTheScreensColoursAsThatEyeSeesThem) {
    const model::Rgb colours[] = {{255, 0, 0},     {0, 255, 0},     {0, 0, 255}, {255, 128, 0},
                                  {239, 239, 239}, {192, 192, 192}, {0, 0, 0},   {255, 255, 255}};
    for (const Vision vision : model::visions) {
        // A new window for each view, so that each filter comes from a single change away from the
        // starting view.
        StartedWindow w;
        w.form.setVision(vision);
        const forms::ColourFilter& filter = w.form.window.colourFilter();
        // The normal view has no filter at all, so the loop moves on before anything tries to call
        // it.
        if (vision == Vision::normal) {
            EXPECT_FALSE(filter) << "the normal view paints every colour as it is, unfiltered";
            continue;
        }
        // An assertion and not an expectation, because the filter is called just below.
        ASSERT_TRUE(filter) << model::texts(vision).word;
        for (const model::Rgb c : colours)
            EXPECT_EQ(filter(forms::ColourWord{c.word()}).word(), model::simulate(vision, c).word())
                << model::texts(vision).word << " " << int{c.r} << "," << int{c.g} << ","
                << int{c.b};
    }
}

TEST(Views, AFilterIsMadeOnlyWhenTheViewChanges) {
    StartedWindow w;
    // The count at the start is remembered, not taken to be 0, so the test rests on the difference
    // alone.
    const auto start = w.form.window.colourFilterRevision();
    w.form.setVision(Vision::normal);
    EXPECT_EQ(w.form.window.colourFilterRevision(), start) << "the view it already had";
    w.form.setVision(Vision::tritanopia);
    // The second call asks for the view already on. If it made a filter again the count would be
    // start + 2.
    w.form.setVision(Vision::tritanopia);
    EXPECT_EQ(w.form.window.colourFilterRevision(), start + 1);
}

// One window goes through the views in turn, with the normal view last, so the final case checks
// that a note already showing is taken away and its caption emptied.
TEST(Views, TheNoteStaysWhileAViewOtherThanNormalIsOn) {
    struct Case {
        Vision vision;
        bool shown;
        const char* caption;
        const char* spoken;
    };
    // The caption opens with a blank and has a colon; the spoken form drops the blank and has a
    // comma, so the two are compared apart.
    const Case cases[] = {
        {Vision::protanopia, true, " Vista: protanopía", "Vista, protanopía"},
        {Vision::deuteranopia, true, " Vista: deuteranopía", "Vista, deuteranopía"},
        {Vision::tritanopia, true, " Vista: tritanopía", "Vista, tritanopía"},
        {Vision::acromatopsia, true, " Vista: acromatopsia", "Vista, acromatopsia"},
        {Vision::normal, false, "", "Vista, "},
    };
    StartedWindow w;
    EXPECT_FALSE(w.form.Label19.visible()) << "none at first";
    for (const Case& c : cases) {
        w.form.setVision(c.vision);
        const std::string word(model::texts(c.vision).word);
        EXPECT_EQ(w.form.Label19.visible(), c.shown) << word;
        EXPECT_EQ(w.form.Label19.caption(), c.caption) << word;
        if (c.shown) EXPECT_EQ(w.form.Label19.spoken(), c.spoken) << word;
        // Nothing else moves a note: an ink change redraws the surface, a panel opens and closes.
        w.form.HScroll4.setValue(10);
        w.form.Command1.click();
        // Closes the panel that Command1 opened, so the next view starts with it closed again.
        w.form.Image3.click();
        EXPECT_EQ(w.form.Label19.visible(), c.shown) << word;
    }
}

// The panel's bottom edge stays where it is while its top gives way to the note: 100 + 5200 and
// 300 + 5000 both end at 5300.
TEST(Views, TheInformationPanelStartsBelowTheNote) {
    struct Case {
        const char* name;
        std::function<void(ui::Form1&)> act;
        int top, height;
    };
    const Case cases[] = {
        {"opened in the normal view", [](ui::Form1& f) { f.Command1.click(); }, 100, 5200},
        {"opened in a view",
         [](ui::Form1& f) {
             // The view comes first here, so it is the opening of the panel that has to allow for
             // the note.
             f.setVision(Vision::protanopia);
             f.Command2.click();
         },
         300, 5000},
        {"a view chosen while it is open",
         [](ui::Form1& f) {
             // The other order: the panel already stands at 100, and the change of view itself has
             // to move it.
             f.Command1.click();
             f.setVision(Vision::acromatopsia);
         },
         300, 5000},
        {"back to the normal view while it is open",
         [](ui::Form1& f) {
             // Opens at 300 because of the note, then has to grow back to 100 when the note goes.
             f.setVision(Vision::acromatopsia);
             f.Command1.click();
             f.setVision(Vision::normal);
         },
         100, 5200},
    };
    for (const Case& c : cases) {
        StartedWindow w;
        c.act(w.form);
        EXPECT_EQ(w.form.Text1.top(), c.top) << c.name;
        EXPECT_EQ(w.form.Text1.height(), c.height) << c.name;
        EXPECT_TRUE(w.form.Text1.visible()) << c.name;
    }
}

// The tip has two inputs, the view and the colour. The loop changes the view with the colour held,
// and the last step changes the colour with the view held.
TEST(Views, TheSeenColoursTipIsItsNameAndHowTheViewsEyeSeesIt) {
    struct Case {
        Vision vision;
        const char* tip;
    };
    const Case cases[] = {
        {Vision::normal, "naranja"},
        {Vision::protanopia, "naranja, con protanopía se ve como amarillo oscuro"},
        {Vision::deuteranopia, "naranja, con deuteranopía se ve como amarillo oscuro"},
        {Vision::tritanopia, "naranja, con tritanopía se ve como rojo claro"},
        {Vision::acromatopsia, "naranja, con acromatopsia se ve como gris"},
    };
    StartedWindow w;
    EXPECT_EQ(w.form.Shape2.toolTip(), "") << "no colour seen yet";
    w.form.HScroll1.setValue(255);
    // With blue still at 0 this is 255, 128, 0. Protanopia sees it as 166, 145, 0, which is the
    // dark yellow of the second row.
    w.form.HScroll2.setValue(128);
    for (const Case& c : cases) {
        w.form.setVision(c.vision);
        EXPECT_EQ(w.form.Shape2.toolTip(), c.tip) << model::texts(c.vision).word;
        EXPECT_EQ(w.form.Shape2.description(), "") << "a screen reader hears the true colour";
    }
    w.form.setVision(Vision::protanopia);
    // Nothing calls setVision after this, so the bar's own change has to write the tip anew.
    w.form.HScroll3.setValue(255);  // 255, 128, 255
    EXPECT_EQ(w.form.Shape2.toolTip(), "morado claro, con protanopía se ve como celeste")
        << "the tip follows the colour";
}

// What the window holds besides the colours it paints: every control's values, captions, colours
// and words, and the files.
std::vector<std::string> stateOf(StartedWindow& w) {
    // One string for each control, drawing step and file, in a fixed order, so that two windows
    // can be compared with a single ==. Each control's string opens with its name, which tells in
    // a failure where the difference lies.
    std::vector<std::string> state;
    for (const forms::Control* control : w.form.allControls()) {
        if (control == &w.form.Label19) continue;  // the view's own note
        std::string s = control->name() + " visible " + std::to_string(control->visible()) +
                        " spoken " + control->spoken() + " description " + control->description();
        // The tip of Shape2 says how the view's eye sees the colour, so it differs from view to
        // view by design.
        if (control != &w.form.Shape2) s += " tip " + control->toolTip();
        switch (control->kind()) {
            case forms::Kind::ScrollBar:
                // The casts here and below rely on kind() telling the control's real class;
                // nothing else checks it.
                s += " value " +
                     std::to_string(static_cast<const forms::ScrollBar*>(control)->value());
                break;
            // The braces give the local pointer a scope of its own, without which the later case
            // labels could not jump past it.
            case forms::Kind::Label: {
                const auto* label = static_cast<const forms::Label*>(control);
                s += " caption " + label->caption() + " back " +
                     std::to_string(label->backColour().word());
                break;
            }
            case forms::Kind::Shape:
                s += " back " +
                     std::to_string(static_cast<const forms::Shape*>(control)->backColour().word());
                break;
            case forms::Kind::Line:
                s += " colour " +
                     std::to_string(static_cast<const forms::Line*>(control)->colour().word());
                break;
            // Other kinds add nothing beyond the words gathered above the switch.
            default:
                break;
        }
        state.push_back(s);
    }
    // The recorded drawing has to keep its true colours too, since the filter belongs to the
    // painting.
    for (const forms::DrawOp& op : w.form.window.surface().ops())
        state.push_back("drawn " + std::to_string(op.colour.word()) + " " + op.text);
    // A filtered colour that reached a saved file would outlast the view, so the bytes are
    // compared as well.
    for (const auto& [name, bytes] : w.files.files) state.push_back("file " + name + " " + bytes);
    return state;
}

TEST(Views, EverythingButThePaintedColoursStaysTheTrueColours) {
    // A lesson: lights, inks, a swatch picked, the seen colour saved, a colour deleted.
    const auto lesson = [](ui::Form1& f) {
        // The order matters: a swatch is clicked before Command4 deletes, and a light is changed
        // between the two saves so that they save different colours.
        f.HScroll1.setValue(255);
        f.HScroll2.setValue(128);
        f.HScroll5.setValue(40);
        f.Command3.click();
        f.Label7[0].onClick();
        f.HScroll3.setValue(200);
        f.Command3.click();
        f.Label7[0].onClick();
        f.Command4.click();
        f.Command5.click();
        f.Label7[3].onClick();
    };
    // This window is left in its starting view. Both windows get the same text and the same
    // lesson, so a difference can come from the view alone.
    StartedWindow truth({" 10, 200, 30\r\n"});
    lesson(truth.form);
    const std::vector<std::string> expected = stateOf(truth);
    for (const Vision vision : model::visions) {
        StartedWindow w({" 10, 200, 30\r\n"});
        // Set before the lesson, so that every step of it runs with the filter on. The normal view
        // takes part as well, as a check that setting it changes nothing.
        w.form.setVision(vision);
        lesson(w.form);
        EXPECT_EQ(stateOf(w), expected) << model::texts(vision).word;
    }
}

}  // namespace
