// The window's controls as they stand when it is created, one row per control.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/colour_word.h"
#include "ui/form1.h"
#include "ui/theory_text.h"

namespace ui {
namespace {

using forms::Border;
using forms::ColourWord;
using forms::Font;
using forms::Rect;
namespace sys = forms::system_colour;

constexpr ColourWord kRed{0x000000FFu}, kGreen{0x0000FF00u}, kBlue{0x00FF0000u};
constexpr ColourWord kMagenta{0x00FF00FFu}, kYellow{0x0000FFFFu}, kCyan{0x00FFFF00u};
constexpr ColourWord kWhite{0x00FFFFFFu};

struct ButtonRow {
    forms::Button Form1::*button;
    const char* name;
    Rect rect;
    bool enabled;
    const char* toolTip;
    const char* picture;
};
constexpr ButtonRow kButtons[] = {
    {&Form1::Command1, "Command1", {720, 5400, 495, 375}, true, "Información", "command1"},
    {&Form1::Command2, "Command2", {4200, 5400, 495, 375}, true, "Acerca de Velmo", "command2"},
    {&Form1::Command3, "Command3", {240, 2160, 375, 375}, true, "Guardar color visto", "command3"},
    {&Form1::Command4,
     "Command4",
     {4815, 2160, 375, 375},
     false,
     "Eliminar color seleccionado",
     "command4"},
    {&Form1::Command5, "Command5", {2175, 1920, 375, 195}, true, "Ejemplos de color", "command5"},
    {&Form1::Command6, "Command6", {2895, 1920, 375, 195}, false, "Cerrar ejemplos", "command6"},
};

struct ScrollRow {
    forms::ScrollBar Form1::*bar;
    const char* name;
    Rect rect;
    int maximum;
};
constexpr ScrollRow kScrollBars[] = {
    {&Form1::HScroll1, "HScroll1", {600, 720, 855, 300}, 255},   // red light
    {&Form1::HScroll2, "HScroll2", {600, 1050, 855, 300}, 255},  // green light
    {&Form1::HScroll3, "HScroll3", {600, 1395, 855, 300}, 255},  // blue light
    {&Form1::HScroll6, "HScroll6", {650, 3480, 855, 300}, 100},  // magenta ink
    {&Form1::HScroll5, "HScroll5", {650, 3840, 855, 300}, 100},  // yellow ink
    {&Form1::HScroll4, "HScroll4", {650, 4200, 855, 300}, 100},  // cyan ink
};

struct LabelRow {
    forms::Label Form1::*label;
    const char* name;
    Rect rect;
    ColourWord back;
    ColourWord fore;
    double points;
};
constexpr LabelRow kLabels[] = {
    {&Form1::Label1, "Label1", {70, 720, 445, 255}, kRed, kWhite, 12},
    {&Form1::Label2, "Label2", {70, 1080, 445, 255}, kGreen, kWhite, 12},
    {&Form1::Label3, "Label3", {70, 1440, 445, 255}, kBlue, kWhite, 12},
    {&Form1::Label6, "Label6", {120, 3480, 420, 255}, kMagenta, sys::buttonText, 9.75},
    {&Form1::Label5, "Label5", {120, 3840, 420, 255}, kYellow, sys::buttonText, 9.75},
    {&Form1::Label4, "Label4", {120, 4200, 420, 255}, kCyan, sys::buttonText, 9.75},
};

struct LineRow {
    forms::Line Form1::*line;
    const char* name;
    forms::Point from, to;
    int pixelWidth;
    ColourWord colour;
    bool visible;
    const char* spoken;
};
constexpr LineRow kLines[] = {
    {&Form1::Line19,
     "Line19",
     {1560, 1140},
     {1680, 1140},
     1,
     sys::windowText,
     true,
     "Rejilla de la lámpara"},
    {&Form1::Line20,
     "Line20",
     {1560, 1215},
     {1680, 1215},
     1,
     sys::windowText,
     true,
     "Rejilla de la lámpara"},
    {&Form1::Line1,
     "Line1",
     {1560, 1095},
     {3600, 1095},
     3,
     sys::windowText,
     false,
     "Rayo rojo"},  // red beam
    {&Form1::Line2,
     "Line2",
     {1560, 1170},
     {3600, 1170},
     3,
     sys::windowText,
     false,
     "Rayo verde"},  // green beam
    {&Form1::Line3,
     "Line3",
     {1560, 1245},
     {3600, 1245},
     3,
     sys::windowText,
     false,
     "Rayo azul"},  // blue beam
    // The magenta pipe.
    {&Form1::Line4,
     "Line4",
     {1440, 3600},
     {2040, 3600},
     2,
     kMagenta,
     true,
     "Tubería de tinta magenta"},
    {&Form1::Line5,
     "Line5",
     {2040, 3600},
     {2040, 4680},
     2,
     kMagenta,
     true,
     "Tubería de tinta magenta"},
    {&Form1::Line6,
     "Line6",
     {2040, 4680},
     {3600, 4680},
     2,
     kMagenta,
     true,
     "Tubería de tinta magenta"},
    {&Form1::Line7,
     "Line7",
     {2355, 4680},
     {2355, 4530},
     2,
     kMagenta,
     true,
     "Tubería de tinta magenta"},
    {&Form1::Line13,
     "Line13",
     {3600, 4680},
     {3600, 4530},
     2,
     kMagenta,
     true,
     "Tubería de tinta magenta"},
    // The yellow pipe.
    {&Form1::Line9,
     "Line9",
     {1485, 3960},
     {1845, 3960},
     2,
     kYellow,
     true,
     "Tubería de tinta amarilla"},
    {&Form1::Line10,
     "Line10",
     {1845, 3960},
     {1845, 4920},
     2,
     kYellow,
     true,
     "Tubería de tinta amarilla"},
    {&Form1::Line11,
     "Line11",
     {1845, 4920},
     {3795, 4920},
     2,
     kYellow,
     true,
     "Tubería de tinta amarilla"},
    {&Form1::Line12,
     "Line12",
     {2640, 4920},
     {2640, 4530},
     2,
     kYellow,
     true,
     "Tubería de tinta amarilla"},
    {&Form1::Line8,
     "Line8",
     {3795, 4920},
     {3795, 4530},
     2,
     kYellow,
     true,
     "Tubería de tinta amarilla"},
    // The cyan pipe.
    {&Form1::Line14, "Line14", {1440, 4320}, {1660, 4320}, 2, kCyan, true, "Tubería de tinta cian"},
    {&Form1::Line15, "Line15", {1665, 4320}, {1665, 5160}, 2, kCyan, true, "Tubería de tinta cian"},
    {&Form1::Line16, "Line16", {1665, 5160}, {3965, 5160}, 2, kCyan, true, "Tubería de tinta cian"},
    {&Form1::Line18, "Line18", {2925, 5160}, {2925, 4530}, 2, kCyan, true, "Tubería de tinta cian"},
    {&Form1::Line17, "Line17", {3960, 5160}, {3960, 4530}, 2, kCyan, true, "Tubería de tinta cian"},
};

struct PictureRow {
    forms::Picture Form1::*picture;
    const char* name;
    Rect rect;
    const char* file;
    bool visible;
    const char* toolTip;
};
constexpr PictureRow kPictures[] = {
    {&Form1::Image1, "Image1", {3360, 720, 930, 930}, "eye", true, ""},
    {&Form1::Image2, "Image2", {4440, 3480, 930, 930}, "eye", true, ""},
    {&Form1::Image3, "Image3", {2640, 5400, 255, 345}, "close", false, "Cerrar información"},
};

// What a screen reader says for each control; the swatches are numbered from 1.
constexpr std::pair<std::string_view, const char*> kAccessibleNames[] = {
    {"HScroll1", "Luz roja"},
    {"HScroll2", "Luz verde"},
    {"HScroll3", "Luz azul"},
    {"HScroll4", "Tinta cian"},
    {"HScroll5", "Tinta amarilla"},
    {"HScroll6", "Tinta magenta"},
    {"Label1", "Brillo de la luz roja"},
    {"Label2", "Brillo de la luz verde"},
    {"Label3", "Brillo de la luz azul"},
    {"Label4", "Tanto por ciento de cian"},
    {"Label5", "Tanto por ciento de amarillo"},
    {"Label6", "Tanto por ciento de magenta"},
    {"Command1", "Información"},
    {"Command2", "Acerca de Velmo"},
    {"Command3", "Guardar color visto"},
    {"Command4", "Eliminar color seleccionado"},
    {"Command5", "Ejemplos de color"},
    {"Command6", "Cerrar ejemplos"},
    {"Shape1", "Lámpara"},
    {"Shape2", "Color visto"},
    {"Image1", "Ojo que mira las luces"},
    {"Image2", "Ojo que mira la cubeta"},
    {"Image3", "Cerrar información"},
    {"Text1", "Texto de información"},
};

// Front to back, as the controls overlap on the window.
constexpr std::string_view kFrontToBack[] = {
    "Command6", "Command5", "Command4", "Command3", "Command2", "Command1", "Text1",  "HScroll6",
    "HScroll5", "HScroll4", "HScroll3", "HScroll2", "HScroll1", "Label7",   "Image3", "Shape2",
    "Line20",   "Line19",   "Shape1",   "Line3",    "Line2",    "Line1",    "Line18", "Line17",
    "Line16",   "Line15",   "Line14",   "Line13",   "Line8",    "Line12",   "Line11", "Line10",
    "Line9",    "Line7",    "Line6",    "Line5",    "Line4",    "Image2",   "Label6", "Label5",
    "Label4",   "Label3",   "Label2",   "Label1",   "Image1",
};

}  // namespace

void Form1::layOut() {
    for (const auto& row : kButtons) {
        auto& button = this->*row.button;
        button.place(row.name, row.rect);
        button.design(true, row.toolTip);
        button.designLook(row.picture, row.enabled);
    }
    for (const auto& row : kScrollBars) {
        auto& bar = this->*row.bar;
        bar.place(row.name, row.rect);
        bar.designRange(row.maximum);
    }
    for (const auto& row : kLabels) {
        auto& label = this->*row.label;
        label.place(row.name, row.rect);
        label.designLook(row.back, row.fore, Font{"MS Sans Serif", row.points, true}, Border::None,
                         "0");
    }
    // The swatches: two rows of equal length, 360 twips apart.
    const std::size_t perRow = Label7.size() / 2;
    for (std::size_t i = 0; i < Label7.size(); ++i) {
        const int column = static_cast<int>(i % perRow);
        const int top = i < perRow ? 2160 : 2355;
        Label7[i].place("Label7(" + std::to_string(i) + ")", {795 + 360 * column, top, 255, 180});
        Label7[i].designLook(sys::buttonFace, sys::buttonText, Font{}, Border::Single, "");
    }
    Shape1.place("Shape1", {1545, 1065, 135, 240});  // the lamp
    Shape1.designLook(sys::buttonFace, sys::buttonText);
    Shape2.place("Shape2", {4680, 990, 375, 375});  // the seen colour
    Shape2.designLook(sys::windowFrame, sys::windowText);
    for (const auto& row : kLines) {
        auto& line = this->*row.line;
        const Rect box{std::min(row.from.x, row.to.x), std::min(row.from.y, row.to.y),
                       std::abs(row.to.x - row.from.x), std::abs(row.to.y - row.from.y)};
        line.place(row.name, box);
        line.design(row.visible);
        line.designEnds(row.from, row.to, row.pixelWidth, row.colour);
        line.designAccessibleName(row.spoken);
    }
    for (const auto& row : kPictures) {
        auto& picture = this->*row.picture;
        picture.place(row.name, row.rect);
        picture.design(row.visible, row.toolTip);
        picture.designLook(row.file);
    }
    Text1.place("Text1", {50, 5280, 5390, 315});
    Text1.design(false);
    Text1.designLook(ColourWord{0x00C00000u}, Font{"Courier New", 11.25, false}, theoryText());

    for (forms::Control* control : allControls())
        for (const auto& [name, spoken] : kAccessibleNames)
            if (control->name() == name) control->designAccessibleName(spoken);
    for (std::size_t i = 0; i < Label7.size(); ++i)
        Label7[i].designAccessibleName("Color " + std::to_string(i + 1));

    auto find = [this](std::string_view name) -> std::vector<forms::Control*> {
        if (name == "Label7") {
            std::vector<forms::Control*> swatches;  // 21 in front of 20 ... in front of 0
            for (std::size_t i = Label7.size(); i-- > 0;) swatches.push_back(&Label7[i]);
            return swatches;
        }
        for (forms::Control* control : allControls())
            if (control->name() == name) return {control};
        return {};
    };
    auto& stacking = window.stacking();
    for (auto it = std::rbegin(kFrontToBack); it != std::rend(kFrontToBack); ++it) {
        auto found = find(*it);
        stacking.insert(stacking.end(), found.rbegin(), found.rend());
    }
    // The close picture comes after the two information buttons, so that a keyboard user who opened
    // the panel can close it too. The swatches come last, as one stop (palette/keyboard.h).
    window.tabOrder() = {&HScroll1, &HScroll2, &HScroll3, &HScroll4, &HScroll5,
                         &HScroll6, &Text1,    &Command1, &Command2, &Image3,
                         &Command3, &Command4, &Command5, &Command6};
    for (auto& swatch : Label7) window.tabOrder().push_back(&swatch);
}

std::vector<forms::Control*> Form1::allControls() {
    std::vector<forms::Control*> all{
        &Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &HScroll1, &HScroll2,
        &HScroll3, &HScroll4, &HScroll5, &HScroll6, &Label1,   &Label2,   &Label3,   &Label4,
        &Label5,   &Label6,   &Shape1,   &Shape2,   &Line1,    &Line2,    &Line3,    &Line4,
        &Line5,    &Line6,    &Line7,    &Line8,    &Line9,    &Line10,   &Line11,   &Line12,
        &Line13,   &Line14,   &Line15,   &Line16,   &Line17,   &Line18,   &Line19,   &Line20,
        &Image1,   &Image2,   &Image3,   &Text1};
    for (auto& swatch : Label7) all.push_back(&swatch);
    return all;
}

}  // namespace ui
