// The window's context menu, as the program lays it out for every binding: its entries, their
// marks and keys, and what choosing each one does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/menu.h"
#include "model/vision.h"
#include "support/started_window.h"

namespace {

using forms::MenuItem;
using forms::WindowCommand;
using Mark = MenuItem::Mark;

// One expected entry, compared by position with the menu's own. A separator opens a new group,
// here before entries 5, 10 and 14 counted from zero. The command is what choose hands back for
// the binding to carry out; None means that the binding has nothing to do.
struct Entry {
    const char* text;
    const char* keys;
    Mark mark;
    bool separatorBefore;
    WindowCommand command;
};

// clang-format off
const Entry kEntries[] = {
    {"Visión normal",           "",       Mark::Radio, false, WindowCommand::None},
    {"Protanopía",              "",       Mark::Radio, false, WindowCommand::None},
    {"Deuteranopía",            "",       Mark::Radio, false, WindowCommand::None},
    {"Tritanopía",              "",       Mark::Radio, false, WindowCommand::None},
    {"Acromatopsia",            "",       Mark::Radio, false, WindowCommand::None},
    {"Qué es la visión normal", "",       Mark::None,  true,  WindowCommand::None},
    {"Qué es la protanopía",    "",       Mark::None,  false, WindowCommand::None},
    {"Qué es la deuteranopía",  "",       Mark::None,  false, WindowCommand::None},
    {"Qué es la tritanopía",    "",       Mark::None,  false, WindowCommand::None},
    {"Qué es la acromatopsia",  "",       Mark::None,  false, WindowCommand::None},
    {"Ampliar",                 "Ctrl++", Mark::None,  true,  WindowCommand::ZoomIn},
    {"Reducir",                 "Ctrl+-", Mark::None,  false, WindowCommand::ZoomOut},
    {"Tamaño normal",           "Ctrl+0", Mark::None,  false, WindowCommand::ZoomReset},
    {"Pantalla completa",       "F11",    Mark::Check, false, WindowCommand::FullScreen},
    {"Retos",                   "",       Mark::None,  true,  WindowCommand::None},
};
// clang-format on

std::size_t indexOf(const forms::Menu& menu, const std::string& text) {
    for (std::size_t i = 0; i < menu.items().size(); ++i)
        if (menu.items()[i].text == text) return i;
    // Records the failure without stopping the test. The size returned then is an index past the
    // end, which choose answers with None, so the caller can go on.
    ADD_FAILURE() << "no entry " << text;
    return menu.items().size();
}

TEST(Menu, OffersTheViewsTheirExplanationsTheZoomAndTheFullScreen) {
    testing_support::StartedWindow w;
    const auto& items = w.form.window.menu().items();
    // Stops the test on a difference, since the loop below uses the menu's index to read kEntries.
    ASSERT_EQ(items.size(), std::size(kEntries));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Entry& e = kEntries[i];
        EXPECT_EQ(items[i].text, e.text) << i;
        EXPECT_EQ(items[i].keys, e.keys) << e.text;
        EXPECT_EQ(items[i].mark, e.mark) << e.text;
        EXPECT_EQ(items[i].separatorBefore, e.separatorBefore) << e.text;
        EXPECT_EQ(items[i].command, e.command) << e.text;
        EXPECT_EQ(items[i].text.find(':'), std::string::npos) << e.text << ": read out as a word";
        // Covers the full-screen entry too: its check mark has to start off, like the four views
        // after the first.
        EXPECT_EQ(items[i].checked, i == 0) << e.text << ": only the normal view is on at first";
    }
}

TEST(Menu, AViewChosenIsTheOneMarkedAndIsToldToAScreenReader) {
    struct Case {
        const char* entry;
        model::Vision vision;
        const char* told;
    };
    // The normal view comes last, so that going back to it is a real change from another view and
    // not the state the window started in.
    const Case cases[] = {
        {"Protanopía", model::Vision::protanopia,
         "Se ven los colores como los ve una persona con protanopía"},
        {"Acromatopsia", model::Vision::acromatopsia,
         "Se ven los colores como los ve una persona con acromatopsia"},
        {"Visión normal", model::Vision::normal, "Se ven los colores verdaderos"},
    };
    // One window serves all three cases, so each choice also has to take away the mark that the
    // choice before it set.
    testing_support::StartedWindow w;
    forms::Menu& menu = w.form.window.menu();
    for (const Case& c : cases) {
        const auto revision = menu.revision();
        // None, because the form switches the view itself while choose runs; the new view can be
        // read from it straight afterwards.
        EXPECT_EQ(menu.choose(indexOf(menu, c.entry)), WindowCommand::None) << c.entry;
        EXPECT_EQ(w.form.vision(), c.vision) << c.entry;
        EXPECT_GT(menu.revision(), revision) << c.entry << ": the binding shows the marks again";
        for (const MenuItem& item : menu.items())
            if (item.mark == Mark::Radio)
                EXPECT_EQ(item.checked, item.text == c.entry) << item.text;
        EXPECT_EQ(w.form.window.announcements().take(0), c.told) << c.entry;
    }
}

TEST(Menu, AnExplanationOpensTheInformationPanelWithItsSentences) {
    for (const model::Vision vision : model::visions) {
        // A new window for each explanation, so that a panel opened by one cannot make the next
        // one pass.
        testing_support::StartedWindow w;
        const model::VisionTexts& texts = model::texts(vision);
        forms::Menu& menu = w.form.window.menu();
        std::string entry = "Qué es la ";
        // Counted in bytes, as é takes two in UTF-8. It is where the name will begin once it is
        // appended.
        const std::size_t first = entry.size();
        entry += texts.name;
        // The name starts with a capital, the entry has it in lower case: 'P' - 'A' + 'a' is 'p',
        // giving "Qué es la protanopía". This holds only for a first letter from A to Z, so a name
        // beginning with an accented capital would need another way.
        entry[first] = static_cast<char>(entry[first] - 'A' + 'a');
        menu.choose(indexOf(menu, entry));
        EXPECT_TRUE(w.form.Text1.visible()) << entry;
        EXPECT_TRUE(w.form.Image3.visible()) << entry << ": the panel closes as always";
        EXPECT_FALSE(w.form.Command3.visible()) << entry;
        EXPECT_EQ(w.form.Text1.text(),
                  std::string(texts.name) + "\r\n\r\n" + std::string(texts.explanation));
        EXPECT_EQ(w.form.vision(), model::Vision::normal) << entry << ": the view stays";
        // The spoken text uses the entry inside a sentence: substr(1) drops the one-byte Q and a
        // small q takes its place, as in "Información abierta, qué es la protanopía".
        EXPECT_EQ(w.form.window.announcements().take(0), "Información abierta, q" + entry.substr(1))
            << entry;
    }
}

TEST(Menu, RetosOpensTheChallengesBesideTheForm) {
    testing_support::StartedWindow w;
    forms::Menu& menu = w.form.window.menu();
    EXPECT_EQ(menu.choose(indexOf(menu, "Retos")), WindowCommand::None);
    EXPECT_TRUE(w.form.retos.isOpen());
    // The challenges take up width beside the form, so opening them must show in the window's side
    // width as well as in their own state.
    EXPECT_GT(w.form.window.sideWidth(), 0);
}

TEST(Menu, TheZoomAndTheFullScreenAreTheBindingsToDo) {
    testing_support::StartedWindow w;
    forms::Menu& menu = w.form.window.menu();
    // Taken before the first choice and compared after the last, so a redraw caused by any of the
    // three choices would show.
    const auto before = w.form.window.surface().revision();
    EXPECT_EQ(menu.choose(indexOf(menu, "Ampliar")), WindowCommand::ZoomIn);
    EXPECT_EQ(menu.choose(indexOf(menu, "Pantalla completa")), WindowCommand::FullScreen);
    // The size is the first index that names no entry. The menu has to take it without reading
    // past its items, which indexOf relies on when it finds nothing.
    EXPECT_EQ(menu.choose(menu.items().size()), WindowCommand::None) << "past the end";
    EXPECT_EQ(w.form.window.surface().revision(), before) << "the program itself does nothing";
    EXPECT_EQ(w.form.window.announcements().take(0), "");
}

}  // namespace
