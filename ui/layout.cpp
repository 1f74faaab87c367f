// The window's controls as they stand when it is created, one row per control in the order they lie
// over each other: its place, its look and what a screen reader calls it; then the keyboard order.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "forms/colour_word.h"
#include "ui/form1.h"
#include "ui/inks.h"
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
constexpr ColourWord kWhite{0x00FFFFFFu}, kDarkBlue{0x00C00000u};
constexpr ColourWord kBlack{0x00000000u}, kNoteYellow{0x00E1FFFFu};

// One row per kind of control. The spoken name of a button is its tool tip.
struct ButtonRow {
    forms::Button Form1::*button;
    const char* name;
    Rect rect;
    bool enabled;
    const char* toolTip;
    const char* picture;
};
struct ScrollRow {
    forms::ScrollBar Form1::*bar;
    const char* name;
    Rect rect;
    int maximum;
    const char* spoken;
};
// The value and share labels, in "MS Sans Serif" bold, with the caption "0" and no border.
struct LabelRow {
    forms::Label Form1::*label;
    const char* name;
    Rect rect;
    ColourWord back, fore;
    double points;
    const char* spoken;
};
// The 22 swatches: two rows of equal length, 360 twips apart, each in front of the one before it.
struct SwatchesRow {};
// What only draws (the lamp, its beams and grid, the pipes, the eye over the lights) is kept out of
// what a screen reader reads: the seen colour and the bucket say what they show.
constexpr auto kDecoration = forms::Role::Decoration;
struct ShapeRow {
    forms::Shape Form1::*shape;
    const char* name;
    Rect rect;
    ColourWord back, border;
    const char* spoken;
    forms::Role role = forms::Role::ByKind;
};
struct LineRow {
    forms::Line Form1::*line;
    const char* name;
    Point from, to;
    int pixelWidth;
    ColourWord colour;
    bool visible;
    const char* spoken;
};
struct PictureRow {
    forms::Picture Form1::*picture;
    const char* name;
    Rect rect;
    const char* file;
    bool visible;
    const char* toolTip;
    const char* spoken;
    forms::Role role = forms::Role::ByKind;
};
// A note in the colours of a tool tip, hidden until it has something to say, in the window's font.
struct NoteRow {
    forms::Label Form1::*label;
    const char* name;
    Rect rect;
    const char* spoken;
};
// Hidden, several lines, read-only, dark blue "Courier New" 11.25 pt.
struct TextRow {
    forms::TextBox Form1::*text;
    const char* name;
    Rect rect;
    const char* spoken;
};
using Row = std::variant<ButtonRow, ScrollRow, LabelRow, SwatchesRow, ShapeRow, LineRow, PictureRow,
                         TextRow, NoteRow>;

// Every control of the window, front to back: the first lies in front of all the others. The
// binding creates them in the opposite order.
// clang-format off
constexpr Row kLayout[] = {
    // The view's note, in front of everything, the information panel included: in the top left
    // corner, clear of the heading and of "Brillo".
    NoteRow{&Form1::Label19, "Label19", {30, 30, 1560, 240}, "Vista"},
    ButtonRow{&Form1::Command6, "Command6", {2895, 1920, 375, 195}, false, "Cerrar ejemplos",             "command6"},
    ButtonRow{&Form1::Command5, "Command5", {2175, 1920, 375, 195}, true,  "Ejemplos de color",           "command5"},
    ButtonRow{&Form1::Command4, "Command4", {4815, 2160, 375, 375}, false, "Eliminar color seleccionado", "command4"},
    ButtonRow{&Form1::Command3, "Command3", {240, 2160, 375, 375},  true,  "Guardar color visto",         "command3"},
    ButtonRow{&Form1::Command2, "Command2", {4200, 5400, 495, 375}, true,  "Acerca de Velmo",             "command2"},
    ButtonRow{&Form1::Command1, "Command1", {720, 5400, 495, 375},  true,  "Información",                 "command1"},
    TextRow{&Form1::Text1, "Text1", {50, 5280, 5390, 315}, "Texto de información"},
    ScrollRow{&Form1::HScroll6, "HScroll6", {650, 3480, 855, 300}, 100, "Tinta magenta"},
    ScrollRow{&Form1::HScroll5, "HScroll5", {650, 3840, 855, 300}, 100, "Tinta amarilla"},
    ScrollRow{&Form1::HScroll4, "HScroll4", {650, 4200, 855, 300}, 100, "Tinta cian"},
    ScrollRow{&Form1::HScroll3, "HScroll3", {600, 1395, 855, 300}, 255, "Luz azul"},
    ScrollRow{&Form1::HScroll2, "HScroll2", {600, 1050, 855, 300}, 255, "Luz verde"},
    ScrollRow{&Form1::HScroll1, "HScroll1", {600, 720, 855, 300},  255, "Luz roja"},
    SwatchesRow{},  // Label7(21) in front, Label7(0) behind
    // The close picture of the information panel.
    PictureRow{&Form1::Image3, "Image3", {2640, 5400, 255, 345}, "close", false, "Cerrar información", "Cerrar información"},
    ShapeRow{&Form1::Shape2, "Shape2", {4680, 990, 375, 375},  sys::windowFrame, sys::windowText, "Color visto"},
    // The lamp, its grid over it and the beams under it.
    LineRow{&Form1::Line20, "Line20", {1560, 1215}, {1680, 1215}, 1, sys::windowText, true, "Rejilla de la lámpara"},
    LineRow{&Form1::Line19, "Line19", {1560, 1140}, {1680, 1140}, 1, sys::windowText, true, "Rejilla de la lámpara"},
    ShapeRow{&Form1::Shape1, "Shape1", {1545, 1065, 135, 240}, sys::buttonFace,  sys::buttonText, "Lámpara", kDecoration},
    LineRow{&Form1::Line3,  "Line3",  {1560, 1245}, {3600, 1245}, 3, sys::windowText, false, "Rayo azul"},
    LineRow{&Form1::Line2,  "Line2",  {1560, 1170}, {3600, 1170}, 3, sys::windowText, false, "Rayo verde"},
    LineRow{&Form1::Line1,  "Line1",  {1560, 1095}, {3600, 1095}, 3, sys::windowText, false, "Rayo rojo"},
    // The cyan pipe.
    LineRow{&Form1::Line18, "Line18", {2925, 5160}, {2925, 4530}, 2, kCyan,    true, "Tubería de tinta cian"},
    LineRow{&Form1::Line17, "Line17", {3960, 5160}, {3960, 4530}, 2, kCyan,    true, "Tubería de tinta cian"},
    LineRow{&Form1::Line16, "Line16", {1665, 5160}, {3965, 5160}, 2, kCyan,    true, "Tubería de tinta cian"},
    LineRow{&Form1::Line15, "Line15", {1665, 4320}, {1665, 5160}, 2, kCyan,    true, "Tubería de tinta cian"},
    LineRow{&Form1::Line14, "Line14", {1440, 4320}, {1660, 4320}, 2, kCyan,    true, "Tubería de tinta cian"},
    // The magenta pipe's riser into the bucket, then the yellow pipe.
    LineRow{&Form1::Line13, "Line13", {3600, 4680}, {3600, 4530}, 2, kMagenta, true, "Tubería de tinta magenta"},
    LineRow{&Form1::Line8,  "Line8",  {3795, 4920}, {3795, 4530}, 2, kYellow,  true, "Tubería de tinta amarilla"},
    LineRow{&Form1::Line12, "Line12", {2640, 4920}, {2640, 4530}, 2, kYellow,  true, "Tubería de tinta amarilla"},
    LineRow{&Form1::Line11, "Line11", {1845, 4920}, {3795, 4920}, 2, kYellow,  true, "Tubería de tinta amarilla"},
    LineRow{&Form1::Line10, "Line10", {1845, 3960}, {1845, 4920}, 2, kYellow,  true, "Tubería de tinta amarilla"},
    LineRow{&Form1::Line9,  "Line9",  {1485, 3960}, {1845, 3960}, 2, kYellow,  true, "Tubería de tinta amarilla"},
    // The rest of the magenta pipe.
    LineRow{&Form1::Line7,  "Line7",  {2355, 4680}, {2355, 4530}, 2, kMagenta, true, "Tubería de tinta magenta"},
    LineRow{&Form1::Line6,  "Line6",  {2040, 4680}, {3600, 4680}, 2, kMagenta, true, "Tubería de tinta magenta"},
    LineRow{&Form1::Line5,  "Line5",  {2040, 3600}, {2040, 4680}, 2, kMagenta, true, "Tubería de tinta magenta"},
    LineRow{&Form1::Line4,  "Line4",  {1440, 3600}, {2040, 3600}, 2, kMagenta, true, "Tubería de tinta magenta"},
    // The eye beside the bucket speaks for the bucket, which is drawn on the surface and has no
    // control of its own.
    PictureRow{&Form1::Image2, "Image2", {4440, 3480, 930, 930}, "eye", true, "", "Mezcla en la cubeta"},
    LabelRow{&Form1::Label6, "Label6", {120, 3480, 420, 255}, kMagenta, sys::buttonText, 9.75, "Parte de la tinta magenta"},
    LabelRow{&Form1::Label5, "Label5", {120, 3840, 420, 255}, kYellow,  sys::buttonText, 9.75, "Parte de la tinta amarilla"},
    LabelRow{&Form1::Label4, "Label4", {120, 4200, 420, 255}, kCyan,    sys::buttonText, 9.75, "Parte de la tinta cian"},
    LabelRow{&Form1::Label3, "Label3", {70, 1440, 445, 255},  kBlue,    kWhite,          12,   "Brillo de la luz azul"},
    LabelRow{&Form1::Label2, "Label2", {70, 1080, 445, 255},  kGreen,   kWhite,          12,   "Brillo de la luz verde"},
    LabelRow{&Form1::Label1, "Label1", {70, 720, 445, 255},   kRed,     kWhite,          12,   "Brillo de la luz roja"},
    PictureRow{&Form1::Image1, "Image1", {3360, 720, 930, 930}, "eye", true, "", "Ojo que mira las luces", kDecoration},
};
// clang-format on

// The keyboard order, the control that has the focus when the window opens first. The swatches
// come last, after the buttons, as one stop: the palette lets the arrows move among them.
using Reach = void (*)(Form1&, std::vector<forms::Control*>&);
template <auto member>
void control(Form1& form, std::vector<forms::Control*>& order) {
    order.push_back(&(form.*member));
}
void swatches(Form1& form, std::vector<forms::Control*>& order) {
    for (auto& swatch : form.Label7) order.push_back(&swatch);
}
constexpr Reach kKeyboardOrder[] = {
    control<&Form1::HScroll1>, control<&Form1::HScroll2>, control<&Form1::HScroll3>,
    control<&Form1::HScroll4>, control<&Form1::HScroll5>, control<&Form1::HScroll6>,
    control<&Form1::Text1>,    control<&Form1::Command1>, control<&Form1::Command2>,
    control<&Form1::Image3>,   control<&Form1::Command3>, control<&Form1::Command4>,
    control<&Form1::Command5>, control<&Form1::Command6>, swatches,
};

// Designs the control of each row and lays them over each other in the rows' order.
class Builder final {
public:
    explicit Builder(Form1& form) : form_(form) {}

    void operator()(const ButtonRow& row) {
        auto& button = form_.*row.button;
        button.place(row.name, row.rect);
        button.design(true, row.toolTip);
        button.designLook(row.picture, row.enabled);
        button.designSpoken(row.toolTip);
        stack(button);
    }
    void operator()(const ScrollRow& row) {
        auto& bar = form_.*row.bar;
        bar.place(row.name, row.rect);
        bar.designRange(row.maximum);
        bar.designSpoken(row.spoken);
        stack(bar);
    }
    void operator()(const LabelRow& row) {
        auto& label = form_.*row.label;
        label.place(row.name, row.rect);
        label.designLook(row.back, row.fore, Font{"MS Sans Serif", row.points, true}, Border::None,
                         "0");
        label.designSpoken(row.spoken);
        stack(label);
    }
    void operator()(const SwatchesRow&) {
        auto& swatches = form_.Label7;
        const int perRow = static_cast<int>(swatches.size()) / 2;
        for (int i = static_cast<int>(swatches.size()) - 1; i >= 0; --i) {
            const int column = i % perRow;
            const int top = i < perRow ? 2160 : 2355;
            auto& swatch = swatches[static_cast<std::size_t>(i)];
            swatch.place("Label7(" + std::to_string(i) + ")", {795 + 360 * column, top, 255, 180});
            swatch.designLook(sys::buttonFace, sys::buttonText, Font{}, Border::Single, "");
            swatch.designSpoken("", forms::Role::ListItem);
            stack(swatch);
        }
    }
    void operator()(const ShapeRow& row) {
        auto& shape = form_.*row.shape;
        shape.place(row.name, row.rect);
        shape.designLook(row.back, row.border);
        shape.designSpoken(row.spoken, row.role);
        stack(shape);
    }
    void operator()(const LineRow& row) {
        auto& line = form_.*row.line;
        const Rect box{std::min(row.from.x, row.to.x), std::min(row.from.y, row.to.y),
                       std::abs(row.to.x - row.from.x), std::abs(row.to.y - row.from.y)};
        line.place(row.name, box);
        line.design(row.visible);
        line.designEnds(row.from, row.to, row.pixelWidth, row.colour);
        line.designSpoken(row.spoken, kDecoration);
        stack(line);
    }
    void operator()(const PictureRow& row) {
        auto& picture = form_.*row.picture;
        picture.place(row.name, row.rect);
        picture.design(row.visible, row.toolTip);
        picture.designLook(row.file);
        picture.designSpoken(row.spoken, row.role);
        stack(picture);
    }
    void operator()(const NoteRow& row) {
        auto& label = form_.*row.label;
        label.place(row.name, row.rect);
        label.design(false);
        label.designLook(kNoteYellow, kBlack, Font{}, Border::Single, "");
        label.designSpoken(row.spoken);
        stack(label);
    }
    void operator()(const TextRow& row) {
        auto& text = form_.*row.text;
        text.place(row.name, row.rect);
        text.design(false);
        text.designLook(kDarkBlue, Font{"Courier New", 11.25, false}, theoryText());
        text.designSpoken(row.spoken);
        stack(text);
    }

    // The binding wants the controls back to front.
    std::vector<forms::Control*> backToFront() const {
        return {frontToBack_.rbegin(), frontToBack_.rend()};
    }

private:
    void stack(forms::Control& control) { frontToBack_.push_back(&control); }

    Form1& form_;
    std::vector<forms::Control*> frontToBack_;
};

}  // namespace

void Form1::layOut() {
    Builder builder(*this);
    for (const Row& row : kLayout) std::visit(builder, row);
    window.stacking() = builder.backToFront();
    formControls_ = window.stacking().size();
    for (const Reach reach : kKeyboardOrder) reach(*this, window.tabOrder());
    forms::SpokenList swatches{"Paleta", {}};
    for (const auto& swatch : Label7) swatches.items.push_back(&swatch);
    window.lists().push_back(std::move(swatches));
    window.captions().assign(kLetras.begin(), kLetras.end());
    // The seen colour's tip is its name, which its spoken name says first, and how another eye
    // would see it, which is for the eyes alone: a screen reader hears the true colour.
    Shape2.designToolTipUnspoken();
    speakAtStart();
}

std::vector<forms::Control*> Form1::allControls() {
    const auto& all = window.stacking();
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(formControls_)};
}

void Form1::speakAtStart() {
    speakLight(Label1);
    speakLight(Label2);
    speakLight(Label3);
    speakInks();
    for (int i = 0; i < palette::savedSlots; ++i) speakSwatch(i);
}

}  // namespace ui
