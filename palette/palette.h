#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/file_system.h"
#include "forms/surface.h"
#include "forms/window.h"
#include "palette/colour_file.h"

namespace palette {

// Where the mixing bucket's inside lies across the window, in twips.
struct Bucket {
    float left;
    float right;
};

// What a swatch holds, for what it says to a screen reader.
enum class Holds { Saved, Example, Nothing };

// The window's words for a swatch: what it holds, its number counted from 1, its colour and
// whether it is the selected one.
using SwatchWords = std::string (*)(Holds holds, int number, forms::ColourWord colour,
                                    bool selected);

// The window's controls that the palette reads and sets.
struct Controls {
    forms::ControlArray<forms::Label, savedSlots>& Label7;
    forms::Button& Command3;  // save the seen colour
    forms::Button& Command4;  // delete the selected colour
    forms::Button& Command5;  // show the examples
    forms::Button& Command6;  // close the examples; enabled exactly in examples mode
    forms::ScrollBar& HScroll1;
    forms::ScrollBar& HScroll2;
    forms::ScrollBar& HScroll3;
    forms::ScrollBar& HScroll4;
    forms::ScrollBar& HScroll5;
    forms::ScrollBar& HScroll6;
    forms::Surface& surface;
    Bucket bucket;          // a black swatch draws its line across it
    forms::Window& window;  // where the palette tells the user what went wrong
    SwatchWords swatchWords;
};

// The 22 swatches: the saved colours of "colora" or the 11 examples of "colorpre", the selection,
// saving and deleting. The state lives as long as the window.
class Palette final {
public:
    Palette(Controls controls, forms::FileSystem& files) : c_(controls), files_(files) {}
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    Lineas lineas{};
    std::array<double, savedSlots> rojos{};
    std::array<double, savedSlots> verdes{};
    std::array<double, savedSlots> azules{};
    std::int16_t ultimo = -1;
    std::int16_t elegido = -1;

    bool examplesShown() const { return c_.Command6.enabled(); }
    // What swatch `index` holds now.
    Holds holds(int index) const;

    void guardados();
    void bordes();
    void Command5_Click();
    void Command6_Click();
    void Label7_Click(int index);
    void Label7_MouseMove(int index);
    void Command3_Click();
    void Command4_Click();

    // Tells each swatch what to say to a screen reader: what it holds, and whether it is selected.
    void speakSwatches();

private:
    void paintSlot(int index);
    void paintAllEmpty();
    void tell(std::string text, const forms::Control* near);
    // Tells the user how a rewrite went, beside the button that asked for it; true when it worked.
    bool told(const forms::WriteResult& written, const forms::Control& button);

    Controls c_;
    forms::FileSystem& files_;
};

}  // namespace palette
