/*
 * Builds the window and joins control events to the procedures that answer them. Construction lays
 * out the form, the challenge panel and the menu in that order, and attaches the handlers last.
 * From then on a bar's change runs its own procedure and then tells the challenge panel, while
 * clicks go to the form, the palette or the challenges. The palette calls back through onChange
 * and runAgain.
 */
#include "ui/form1.h"

#include "ui/bucket.h"

namespace ui {

Form1::Form1(forms::FileSystem& files, char decimalSeparator)
    : window({"Mezcla de colores Velmo", forms::ColourWord{0x00C0C0C0u}, 5505, 5955, "icon"}),
      palette({Label7, Command3, Command4, Command5, Command6, HScroll1, HScroll2, HScroll3,
               HScroll4, HScroll5, HScroll6, window.surface(), kBucketInside, window},
              files),
      retos(window, {&HScroll1, &HScroll2, &HScroll3}, {&HScroll4, &HScroll5, &HScroll6}, files,
            decimalSeparator),
      decimalSeparator_(decimalSeparator) {
    layOut();
    // Must follow the form's own layOut, which assigns the window's stacking afresh and takes its
    // size as the count of the form's controls.
    retos.layOut();
    layOutMenu();
    wireEvents();
}

void Form1::wireEvents() {
    window.onResize = [this] { Form_Resize(); };
    window.onActivate = [this] { Form_Activate(); };
    // Escape closes the information panel, as its close picture does.
    window.onEscape = [this] { Image3.click(); };
    // Each bar's move is the challenge's too, once the window has shown it.
    const auto andChallenge = [this](void (Form1::*change)()) {
        // `change` is captured by value because the parameter is gone once andChallenge returns,
        // before a bar moves.
        return [this, change] {
            (this->*change)();
            retos.barMoved();
        };
    };
    HScroll1.onChange = andChallenge(&Form1::HScroll1_Change);
    HScroll2.onChange = andChallenge(&Form1::HScroll2_Change);
    HScroll3.onChange = andChallenge(&Form1::HScroll3_Change);
    HScroll4.onChange = andChallenge(&Form1::HScroll4_Change);
    HScroll5.onChange = andChallenge(&Form1::HScroll5_Change);
    HScroll6.onChange = andChallenge(&Form1::HScroll6_Change);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { saveSeen(); };
    Command4.onClick = [this] { deleteSelected(); };
    Command5.onClick = [this] {
        palette.Command5_Click();
        announceShown();
    };
    Command6.onClick = [this] {
        palette.Command6_Click();
        announceShown();
    };
    Image3.onClick = [this] { Image3_Click(); };
    retos.Image4.onClick = [this] { retos.Image4_Click(); };
    retos.Command7.onClick = [this] { retos.Command7_Click(); };
    retos.Command8.onClick = [this] { retos.Command8_Click(); };
    Label7.onClick([this](int index) { pick(index); });
    Label7.onMouseMove([this](int index) { palette.Label7_MouseMove(index); });
    Label7.onKey([this](int index, forms::Key key) { palette.Label7_KeyDown(index, key); });
    palette.onChange = [this](const palette::Change& change) { speakSwatches(change); };
    // A save or a delete that waited for the lock of the files is the button's click again.
    palette.runAgain = [this](palette::Palette::Procedure again) {
        // Goes through the form's procedure, so a delayed save tells its result as a direct click
        // does; a procedure other than these two runs on the palette itself.
        if (again == &palette::Palette::Command3_Click) return saveSeen();
        if (again == &palette::Palette::Command4_Click) return deleteSelected();
        (palette.*again)();
    };
}

}  // namespace ui
