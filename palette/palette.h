#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "forms/control.h"
#include "forms/controls.h"
#include "forms/file_system.h"
#include "forms/surface.h"
#include "forms/window.h"
#include "palette/change.h"
#include "palette/colour_file.h"

namespace palette {

// Where the mixing bucket's inside lies across the window, in twips.
struct Bucket {
    float left;
    float right;
};

// The window's controls that the palette reads and sets.
struct Controls {
    forms::ControlArray<forms::Label, savedSlots>& Label7;
    forms::Button& Command3;  // save the seen colour
    forms::Button& Command4;  // delete the selected colour
    forms::Button& Command5;  // show the examples
    forms::Button& Command6;  // close the examples
    // A swatch click sets the bars one by one, and each change runs its panel at once. The light
    // panel calls bordes: the palette is entered again from inside its own click.
    forms::ScrollBar& HScroll1;
    forms::ScrollBar& HScroll2;
    forms::ScrollBar& HScroll3;
    forms::ScrollBar& HScroll4;
    forms::ScrollBar& HScroll5;
    forms::ScrollBar& HScroll6;
    forms::Surface& surface;
    Bucket bucket;          // a black swatch draws its line across it
    forms::Window& window;  // where the palette tells the user what went wrong
};

// The colour that the three lights give together, the one a save writes.
forms::ColourWord seenColour(const forms::ScrollBar& red, const forms::ScrollBar& green,
                             const forms::ScrollBar& blue);

// The 22 swatches: the saved colours of "colora" or the 11 examples of "colorpre", the selection,
// saving and deleting, and the swatches' keys. The state lives as long as the window.
//
// Each public procedure is one operation of the palette, also when it runs inside another (bordes
// from the light panel during a click). Only the outermost one, when it ends, draws the swatches,
// the buttons and the Tab stop from what the palette now shows, each property once, and raises
// onChange with what changed.
class Palette final {
public:
    Palette(Controls controls, forms::FileSystem& files);
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    Lineas lineas{};
    std::array<double, savedSlots> rojos{};
    std::array<double, savedSlots> verdes{};
    std::array<double, savedSlots> azules{};
    std::int16_t ultimo = -1;
    std::int16_t elegido = -1;

    const Shown& shown() const { return shown_; }
    bool examplesShown() const { return shown_.examples; }
    int tabStop() const { return shown_.tabStop; }

    void guardados();
    void bordes();
    void Command5_Click();
    void Command6_Click();
    void Label7_Click(int index);
    void Label7_MouseMove(int index);
    void Command3_Click();
    void Command4_Click();
    // A key on swatch `index`, which has the focus (palette/keyboard.cpp).
    void Label7_KeyDown(int index, forms::Key key);
    // A whole other "colora" stands in place (the page loads one a user picks): the palette
    // starts afresh from it, as when the window opens, so the save button comes back unless the
    // file holds 22 colours. While the examples are shown, its colours come when they are closed.
    void startAfresh();
    // Another "colorpre" stands in place (a teacher's examples, or the built-in ones again): shown
    // at once while the examples are shown.
    void examplesReplaced();

    // Raised once at the end of each operation that changed what the palette shows.
    std::function<void(const Change&)> onChange;
    // How a save or a delete that waited for the lock of the files runs once it may (on the page,
    // where another tab may hold it): through the window's own procedure around the palette's,
    // so that what the window does after it, such as telling a screen reader, happens then too.
    // Without it, the palette's procedure alone runs.
    using Procedure = void (Palette::*)();
    std::function<void(Procedure)> runAgain;

private:
    // Marks one operation: the outermost one settles when it ends.
    class Operation final {
    public:
        explicit Operation(Palette& palette);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        Palette& palette_;
    };

    void showExamples();
    void paintSlot(int index);
    void paintAllEmpty();
    void setExamples(bool examples);
    void settle();
    void tell(std::string text, const forms::Control* near);
    // Holds "colora" for a change asked by `button`, which `again` makes once it may; false when
    // the change is not to be made now.
    bool held(forms::Hold& hold, const forms::Control& button, void (Palette::*again)());
    // Tells the user how a rewrite went, beside the button that asked for it; true when it worked.
    bool told(const forms::WriteResult& written, const forms::Control& button);

    Controls c_;
    forms::FileSystem& files_;
    Shown shown_;
    Shown before_;  // what the palette showed when the outermost operation began
    int depth_ = 0;
};

}  // namespace palette
