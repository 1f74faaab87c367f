#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/file_system.h"
#include "forms/window.h"
#include "model/vision.h"
#include "palette/palette.h"
#include "ui/challenge_panel.h"

namespace ui {

// The program's one window: its controls, laid out once, and its event procedures. The procedures
// take no arguments; they read the controls' values and set their properties directly.
class Form1 final {
public:
    // The palette reads and writes its colour files through `files`; the share labels write
    // their fractions with `decimalSeparator`, the user's, which the binding looks up.
    Form1(forms::FileSystem& files, char decimalSeparator);
    // The user's separator, once the binding has it: a page opens its window before it asks the
    // browser, which takes a while. The shares show it from now on.
    void setDecimalSeparator(char separator);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    forms::Window window;

    // Each control has one row in layout.cpp, whose order is the order they lie over each other;
    // one that takes the focus has its place in the keyboard order there too.
    forms::Button Command1, Command2, Command3, Command4, Command5, Command6;
    forms::ScrollBar HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6;
    forms::Label Label1, Label2, Label3, Label4, Label5, Label6;
    forms::ControlArray<forms::Label, palette::savedSlots> Label7;
    forms::Shape Shape1, Shape2;
    forms::Line Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10;
    forms::Line Line11, Line12, Line13, Line14, Line15, Line16, Line17, Line18, Line19, Line20;
    forms::Picture Image1, Image2, Image3;
    forms::TextBox Text1;
    // The note that stays while the window is seen as another eye sees it ("Vista: protanopía").
    forms::Label Label19;

    // The theory text as it stood in Text1 when the window was activated.
    std::string textoinfo;

    palette::Palette palette;

    // The challenges beside the form, closed until "Retos" opens them (challenge_panel.cpp).
    ChallengePanel retos;

    // The procedures live in one file per panel, named for it in each group below. The palette's
    // own procedures are palette::Palette's (palette/palette.cpp, palette/keyboard.cpp).

    // Start-up and the fixed drawing (startup.cpp).
    void Form_Resize();
    void Form_Activate();
    void tubos();
    void cubeta();
    void letras();

    // The ink experiment (ink_panel.cpp).
    void porcentaje();
    void relleno();
    void proporción();
    void HScroll4_Change();
    void HScroll5_Change();
    void HScroll6_Change();

    // The light experiment (light_panel.cpp).
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();

    // The information panel (info_panel.cpp).
    void información();
    void Command1_Click();
    void Command2_Click();
    void Image3_Click();

    // The views for other eyes (views.cpp), chosen from the menu or for the whole run with
    // --vision. Every colour of the window is shown as that eye sees it; the bars, the labels'
    // numbers, the files and what a screen reader hears keep the true colours.
    void setVision(model::Vision vision);
    model::Vision vision() const { return vision_; }
    // What the view is and how common, in the information panel.
    void explain(model::Vision vision);

    // Every control of the form, back to front, as the layout stacks them; the challenges' lie
    // in front of them (retos.controls()).
    std::vector<forms::Control*> allControls();

private:
    char decimalSeparator_;
    model::Vision vision_ = model::Vision::normal;
    // The menu's entry of each view, to mark the one that is on.
    std::vector<std::pair<model::Vision, std::size_t>> viewEntries_;
    std::size_t formControls_ = 0;  // the first of the window's stacking

    // The controls from the layout's rows, and what they say at first (layout.cpp).
    void layOut();
    void speakAtStart();
    // The context menu's entries (menu.cpp).
    void layOutMenu();
    // The information panel starts below the view's note while the note shows (views.cpp).
    void fitPanelToNote();
    // A view chosen from the menu: set, and told to a screen reader.
    void chooseVision(model::Vision vision);
    // The events handed to their procedures (form1.cpp).
    void wireEvents();
    // The speak procedures set what the panels' controls say to a screen reader, from what they
    // show. ink_panel.cpp:
    void redrawInks();
    void speakInks();
    void inkChanged(const forms::Label& share);
    // light_panel.cpp:
    void lightChanged(forms::ScrollBar& bar, forms::Label& label, forms::Line& beam, int shift);
    void speakLight(forms::Label& label);
    // The seen colour's name (`name`, found already) as its tool tip, with how the view's eye
    // sees it.
    void nameSeen(std::string_view name);
    // The palette's actions, each telling what it did (palette_results.cpp).
    void pick(int index);
    void saveSeen();
    void deleteSelected();
    void announceShown();
    // What the swatches that changed say: what each holds, and whether it is selected
    // (palette_row.cpp).
    void speakSwatches(const palette::Change& change);
    void speakSwatch(int index);
};

}  // namespace ui
