// The window's controls as they stand when it is created, one row per control: its place, its
// look, what a screen reader calls it, where it lies in the stacking and in the keyboard order.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "forms/colour_word.h"
#include "ui/form1.h"
#include "ui/letters.h"
#include "ui/theory_text.h"

namespace ui {
namespace {

using forms::Border;
using forms::ColourWord;
using forms::Font;
using forms::Point;
using forms::Rect;
namespace sys = forms::system_colour;

constexpr ColourWord kRed{0x000000FFu}, kGreen{0x0000FF00u}, kBlue{0x00FF0000u};
constexpr ColourWord kMagenta{0x00FF00FFu}, kYellow{0x0000FFFFu}, kCyan{0x00FFFF00u};
constexpr ColourWord kWhite{0x00FFFFFFu}, kDarkBlue{0x00C00000u};

// `stack` counts from the front: the control with place 1 lies in front of all the others. The 22
// swatches take the places from kSwatchesStack (Label7(21)) to kSwatchesStack + 21 (Label7(0)).
// `tab` is the place in the keyboard order, 1 first, which has the focus when the window opens; 0
// for a control that takes no focus.
constexpr int kSwatchesStack = 14;
// The swatches come last in the keyboard order, after the buttons, as one stop: the binding lets
// the arrows move among them (palette/keyboard.h).
constexpr int kSwatchesTab = 15;

struct ButtonRow {
    forms::Button Form1::*button;
    const char* name;
    Rect rect;
    bool enabled;
    const char* toolTip;
    const char* picture;
    int stack, tab;
};
// The spoken name of a button is its tool tip.
// clang-format off
constexpr ButtonRow kButtons[] = {
    {&Form1::Command1, "Command1", {720, 5400, 495, 375},  true,  "Información",                 "command1", 6, 8},
    {&Form1::Command2, "Command2", {4200, 5400, 495, 375}, true,  "Acerca de Velmo",             "command2", 5, 9},
    {&Form1::Command3, "Command3", {240, 2160, 375, 375},  true,  "Guardar color visto",         "command3", 4, 11},
    {&Form1::Command4, "Command4", {4815, 2160, 375, 375}, false, "Eliminar color seleccionado", "command4", 3, 12},
    {&Form1::Command5, "Command5", {2175, 1920, 375, 195}, true,  "Ejemplos de color",           "command5", 2, 13},
    {&Form1::Command6, "Command6", {2895, 1920, 375, 195}, false, "Cerrar ejemplos",             "command6", 1, 14},
};
// clang-format on

struct ScrollRow {
    forms::ScrollBar Form1::*bar;
    const char* name;
    Rect rect;
    int maximum;
    const char* spoken;
    int stack, tab;
};
// clang-format off
constexpr ScrollRow kScrollBars[] = {
    {&Form1::HScroll1, "HScroll1", {600, 720, 855, 300},  255, "Luz roja",       13, 1},
    {&Form1::HScroll2, "HScroll2", {600, 1050, 855, 300}, 255, "Luz verde",      12, 2},
    {&Form1::HScroll3, "HScroll3", {600, 1395, 855, 300}, 255, "Luz azul",       11, 3},
    {&Form1::HScroll6, "HScroll6", {650, 3480, 855, 300}, 100, "Tinta magenta",  8,  6},
    {&Form1::HScroll5, "HScroll5", {650, 3840, 855, 300}, 100, "Tinta amarilla", 9,  5},
    {&Form1::HScroll4, "HScroll4", {650, 4200, 855, 300}, 100, "Tinta cian",     10, 4},
};
// clang-format on

// The value and share labels, in "MS Sans Serif" bold, with the caption "0" and no border.
struct LabelRow {
    forms::Label Form1::*label;
    const char* name;
    Rect rect;
    ColourWord back, fore;
    double points;
    const char* spoken;
    int stack;
};
// clang-format off
constexpr LabelRow kLabels[] = {
    {&Form1::Label1, "Label1", {70, 720, 445, 255},   kRed,     kWhite,          12,   "Brillo de la luz roja",    65},
    {&Form1::Label2, "Label2", {70, 1080, 445, 255},  kGreen,   kWhite,          12,   "Brillo de la luz verde",   64},
    {&Form1::Label3, "Label3", {70, 1440, 445, 255},  kBlue,    kWhite,          12,   "Brillo de la luz azul",    63},
    {&Form1::Label6, "Label6", {120, 3480, 420, 255}, kMagenta, sys::buttonText, 9.75, "Parte de la tinta magenta", 60},
    {&Form1::Label5, "Label5", {120, 3840, 420, 255}, kYellow,  sys::buttonText, 9.75, "Parte de la tinta amarilla", 61},
    {&Form1::Label4, "Label4", {120, 4200, 420, 255}, kCyan,    sys::buttonText, 9.75, "Parte de la tinta cian",    62},
};
// clang-format on

// What only draws (the lamp, its beams, the pipes, the eye over the lights) is kept out of what a
// screen reader reads: the seen colour and the bucket say what they show.
constexpr auto kDecoration = forms::Role::Decoration;
constexpr auto kByKind = forms::Role::ByKind;

struct ShapeRow {
    forms::Shape Form1::*shape;
    const char* name;
    Rect rect;
    ColourWord back, border;
    const char* spoken;
    forms::Role role;
    int stack;
};
// clang-format off
constexpr ShapeRow kShapes[] = {
    {&Form1::Shape1, "Shape1", {1545, 1065, 135, 240}, sys::buttonFace,  sys::buttonText, "Lámpara",     kDecoration, 40},
    {&Form1::Shape2, "Shape2", {4680, 990, 375, 375},  sys::windowFrame, sys::windowText, "Color visto", kByKind,     37},
};
// clang-format on

struct LineRow {
    forms::Line Form1::*line;
    const char* name;
    Point from, to;
    int pixelWidth;
    ColourWord colour;
    bool visible;
    const char* spoken;
    int stack;
};
// clang-format off
constexpr LineRow kLines[] = {
    {&Form1::Line19, "Line19", {1560, 1140}, {1680, 1140}, 1, sys::windowText, true,  "Rejilla de la lámpara", 39},
    {&Form1::Line20, "Line20", {1560, 1215}, {1680, 1215}, 1, sys::windowText, true,  "Rejilla de la lámpara", 38},
    {&Form1::Line1,  "Line1",  {1560, 1095}, {3600, 1095}, 3, sys::windowText, false, "Rayo rojo",  43},
    {&Form1::Line2,  "Line2",  {1560, 1170}, {3600, 1170}, 3, sys::windowText, false, "Rayo verde", 42},
    {&Form1::Line3,  "Line3",  {1560, 1245}, {3600, 1245}, 3, sys::windowText, false, "Rayo azul",  41},
    // The magenta pipe.
    {&Form1::Line4,  "Line4",  {1440, 3600}, {2040, 3600}, 2, kMagenta, true, "Tubería de tinta magenta",  58},
    {&Form1::Line5,  "Line5",  {2040, 3600}, {2040, 4680}, 2, kMagenta, true, "Tubería de tinta magenta",  57},
    {&Form1::Line6,  "Line6",  {2040, 4680}, {3600, 4680}, 2, kMagenta, true, "Tubería de tinta magenta",  56},
    {&Form1::Line7,  "Line7",  {2355, 4680}, {2355, 4530}, 2, kMagenta, true, "Tubería de tinta magenta",  55},
    {&Form1::Line13, "Line13", {3600, 4680}, {3600, 4530}, 2, kMagenta, true, "Tubería de tinta magenta",  49},
    // The yellow pipe.
    {&Form1::Line9,  "Line9",  {1485, 3960}, {1845, 3960}, 2, kYellow,  true, "Tubería de tinta amarilla", 54},
    {&Form1::Line10, "Line10", {1845, 3960}, {1845, 4920}, 2, kYellow,  true, "Tubería de tinta amarilla", 53},
    {&Form1::Line11, "Line11", {1845, 4920}, {3795, 4920}, 2, kYellow,  true, "Tubería de tinta amarilla", 52},
    {&Form1::Line12, "Line12", {2640, 4920}, {2640, 4530}, 2, kYellow,  true, "Tubería de tinta amarilla", 51},
    {&Form1::Line8,  "Line8",  {3795, 4920}, {3795, 4530}, 2, kYellow,  true, "Tubería de tinta amarilla", 50},
    // The cyan pipe.
    {&Form1::Line14, "Line14", {1440, 4320}, {1660, 4320}, 2, kCyan,    true, "Tubería de tinta cian",     48},
    {&Form1::Line15, "Line15", {1665, 4320}, {1665, 5160}, 2, kCyan,    true, "Tubería de tinta cian",     47},
    {&Form1::Line16, "Line16", {1665, 5160}, {3965, 5160}, 2, kCyan,    true, "Tubería de tinta cian",     46},
    {&Form1::Line18, "Line18", {2925, 5160}, {2925, 4530}, 2, kCyan,    true, "Tubería de tinta cian",     44},
    {&Form1::Line17, "Line17", {3960, 5160}, {3960, 4530}, 2, kCyan,    true, "Tubería de tinta cian",     45},
};
// clang-format on

// The eye beside the bucket speaks for the bucket, which is drawn on the surface and has no control
// of its own.
struct PictureRow {
    forms::Picture Form1::*picture;
    const char* name;
    Rect rect;
    const char* file;
    bool visible;
    const char* toolTip;
    const char* spoken;
    forms::Role role;
    int stack, tab;
};
// clang-format off
constexpr PictureRow kPictures[] = {
    {&Form1::Image1, "Image1", {3360, 720, 930, 930},  "eye",   true,  "",                   "Ojo que mira las luces", kDecoration, 66, 0},
    {&Form1::Image2, "Image2", {4440, 3480, 930, 930}, "eye",   true,  "",                   "Mezcla en la cubeta",    kByKind,     59, 0},
    {&Form1::Image3, "Image3", {2640, 5400, 255, 345}, "close", false, "Cerrar información", "Cerrar información",     kByKind,     36, 10},
};
// clang-format on

// Text1: hidden, several lines, read-only, dark blue "Courier New" 11.25 pt.
constexpr Rect kText1Rect{50, 5280, 5390, 315};
constexpr int kText1Stack = 7, kText1Tab = 7;

// Collects the places of the controls and builds the window's stacking and keyboard order from
// them. A place given twice or left out is a mistake in the tables above: the window is not built.
class Places {
public:
    void put(forms::Control& control, int stack, int tab) {
        stack_.emplace_back(stack, &control);
        if (tab > 0) tab_.emplace_back(tab, &control);
    }

    void build(forms::Window& window, std::vector<forms::Control*> all) {
        std::sort(stack_.begin(), stack_.end());
        std::sort(tab_.begin(), tab_.end());
        std::sort(all.begin(), all.end());
        std::vector<forms::Control*> stacked;
        for (const auto& [place, control] : stack_) stacked.push_back(control);
        std::sort(stacked.begin(), stacked.end());
        if (stacked != all || !numberedFromOne(stack_) || !numberedFromOne(tab_)) {
            std::fputs("velmo: the layout stacks a control twice or not at all, or skips a place\n",
                       stderr);
            std::abort();
        }
        // The binding wants them back to front.
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
            window.stacking().push_back(it->second);
        for (const auto& [place, control] : tab_) window.tabOrder().push_back(control);
    }

private:
    using Placed = std::vector<std::pair<int, forms::Control*>>;
    static bool numberedFromOne(const Placed& sorted) {
        for (std::size_t i = 0; i < sorted.size(); ++i)
            if (sorted[i].first != static_cast<int>(i) + 1) return false;
        return true;
    }
    Placed stack_;
    Placed tab_;
};

}  // namespace

void Form1::layOut() {
    Places places;
    for (const auto& row : kButtons) {
        auto& button = this->*row.button;
        button.place(row.name, row.rect);
        button.design(true, row.toolTip);
        button.designLook(row.picture, row.enabled);
        button.designSpoken(row.toolTip);
        places.put(button, row.stack, row.tab);
    }
    for (const auto& row : kScrollBars) {
        auto& bar = this->*row.bar;
        bar.place(row.name, row.rect);
        bar.designRange(row.maximum);
        bar.designSpoken(row.spoken);
        places.put(bar, row.stack, row.tab);
    }
    for (const auto& row : kLabels) {
        auto& label = this->*row.label;
        label.place(row.name, row.rect);
        label.designLook(row.back, row.fore, Font{"MS Sans Serif", row.points, true}, Border::None,
                         "0");
        label.designSpoken(row.spoken);
        places.put(label, row.stack, 0);
    }
    // The swatches: two rows of equal length, 360 twips apart, each in front of the one before it.
    const std::size_t perRow = Label7.size() / 2;
    for (std::size_t i = 0; i < Label7.size(); ++i) {
        const int column = static_cast<int>(i % perRow);
        const int top = i < perRow ? 2160 : 2355;
        Label7[i].place("Label7(" + std::to_string(i) + ")", {795 + 360 * column, top, 255, 180});
        Label7[i].designLook(sys::buttonFace, sys::buttonText, Font{}, Border::Single, "");
        Label7[i].designSpoken("", forms::Role::ListItem);
        places.put(Label7[i], kSwatchesStack + static_cast<int>(Label7.size() - 1 - i),
                   kSwatchesTab + static_cast<int>(i));
    }
    for (const auto& row : kShapes) {
        auto& shape = this->*row.shape;
        shape.place(row.name, row.rect);
        shape.designLook(row.back, row.border);
        shape.designSpoken(row.spoken, row.role);
        places.put(shape, row.stack, 0);
    }
    for (const auto& row : kLines) {
        auto& line = this->*row.line;
        const Rect box{std::min(row.from.x, row.to.x), std::min(row.from.y, row.to.y),
                       std::abs(row.to.x - row.from.x), std::abs(row.to.y - row.from.y)};
        line.place(row.name, box);
        line.design(row.visible);
        line.designEnds(row.from, row.to, row.pixelWidth, row.colour);
        line.designSpoken(row.spoken, kDecoration);
        places.put(line, row.stack, 0);
    }
    for (const auto& row : kPictures) {
        auto& picture = this->*row.picture;
        picture.place(row.name, row.rect);
        picture.design(row.visible, row.toolTip);
        picture.designLook(row.file);
        picture.designSpoken(row.spoken, row.role);
        places.put(picture, row.stack, row.tab);
    }
    Text1.place("Text1", kText1Rect);
    Text1.design(false);
    Text1.designLook(kDarkBlue, Font{"Courier New", 11.25, false}, theoryText());
    Text1.designSpoken("Texto de información");
    places.put(Text1, kText1Stack, kText1Tab);

    places.build(window, allControls());
    forms::SpokenList swatches{"Paleta", {}};
    for (const auto& swatch : Label7) swatches.items.push_back(&swatch);
    window.lists().push_back(std::move(swatches));
    window.captions().assign(kLetras.begin(), kLetras.end());
    speakAtStart();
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

void Form1::speakAtStart() {
    speakLight(Label1);
    speakLight(Label2);
    speakLight(Label3);
    speakInks();
    for (int i = 0; i < palette::savedSlots; ++i) speakSwatch(i);
}

}  // namespace ui
