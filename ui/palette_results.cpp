// What the palette's actions tell a screen reader user they did. The palette's procedures run as
// they are; the result is read from what the palette shows after them.
#include "forms/announcements.h"
#include "ui/form1.h"
#include "ui/words.h"

namespace ui {
namespace {

constexpr auto kAfterAction = forms::Announcements::When::AfterAction;

}  // namespace

void Form1::pick(int index) {
    const auto oneMove = retos.oneMove();  // six bars, one move of the challenge's
    palette.Label7_Click(index);
    // A click on a swatch that shows nothing selects nothing and says nothing.
    if (palette.shown().selected != index) return;
    window.announce(words::picked(palette.shown().holds(index), index + 1, Shape2.spoken(),
                                  HScroll4.value(), HScroll5.value(), HScroll6.value()),
                    kAfterAction);
}

void Form1::saveSeen() {
    const int before = palette.ultimo;
    palette.Command3_Click();
    // A refused save has told why already.
    if (palette.ultimo <= before) return;
    window.announce(words::saved(palette.ultimo + 1, palette.shown().colours[palette.ultimo]),
                    kAfterAction);
}

void Form1::deleteSelected() {
    const int before = palette.ultimo;
    const int chosen = palette.elegido;
    const forms::ColourWord colour =
        chosen >= 0 ? palette.shown().colours[chosen] : forms::system_colour::buttonFace;
    palette.Command4_Click();
    if (chosen < 0 || palette.ultimo >= before) return;
    window.announce(words::deleted(chosen + 1, colour), kAfterAction);
}

void Form1::announceShown() {
    window.announce(palette.examplesShown() ? words::examplesShown(palette::exampleSlots)
                                            : words::savedShown(palette.ultimo + 1),
                    kAfterAction);
}

}  // namespace ui
