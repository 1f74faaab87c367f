// The challenges panel's controls, one row per control in the order they lie over each other, the
// first in front: its place beside the form, its look and what a screen reader calls it; then
// its keyboard order, which follows the form's.
#include <variant>

#include "forms/colour_word.h"
#include "ui/challenge_panel.h"

namespace ui {
namespace {

using forms::ColourWord;
using forms::Font;
using forms::Rect;
namespace sys = forms::system_colour;

// The panel's own left edge is the form's right one; its words stand a margin in from it.
constexpr int kLeft = 5745;
constexpr int kWide = 3120;
constexpr ColourWord kGrey{0x00C0C0C0u};  // the window's own background
constexpr auto kDecoration = forms::Role::Decoration;

struct ButtonRow {
    forms::Button ChallengePanel::*button;
    const char* name;
    Rect rect;
    const char* caption;
    const char* toolTip;
};
// Words on the window's grey, or a swatch with its border; a sentence wraps.
struct LabelRow {
    forms::Label ChallengePanel::*label;
    const char* name;
    Rect rect;
    double points;
    bool bold;
    bool wraps;
    bool swatch;
    const char* spoken;
    forms::Role role = forms::Role::ByKind;
};
struct PictureRow {
    forms::Picture ChallengePanel::*picture;
    const char* name;
    Rect rect;
    const char* file;
    const char* toolTip;
};
struct TextRow {
    forms::TextBox ChallengePanel::*text;
    const char* name;
    Rect rect;
    const char* spoken;
};
struct LineRow {
    forms::Line ChallengePanel::*line;
    const char* name;
    forms::Point from, to;
};
using Row = std::variant<ButtonRow, LabelRow, PictureRow, TextRow, LineRow>;

// clang-format off
constexpr Row kLayout[] = {
    ButtonRow{&ChallengePanel::Command8, "Command8", {7425, 5400, 1440, 375}, "Terminar",  "Terminar los retos"},
    ButtonRow{&ChallengePanel::Command7, "Command7", {kLeft, 5400, 1440, 375}, "Siguiente", "Siguiente reto"},
    // The summary takes the place of the challenge once the set is over.
    TextRow{&ChallengePanel::Text2, "Text2", {kLeft, 600, kWide, 4620}, "Resumen de los retos"},
    PictureRow{&ChallengePanel::Image4, "Image4", {8745, 120, 255, 345}, "close", "Cerrar retos"},
    LabelRow{&ChallengePanel::Label18, "Label18", {kLeft, 4320, kWide, 900},  8.25, false, true,  false, "Archivo de retos"},
    LabelRow{&ChallengePanel::Label17, "Label17", {kLeft, 3780, kWide, 420},  8.25, false, true,  false, "Pista"},
    // The distance says its words itself.
    LabelRow{&ChallengePanel::Label16, "Label16", {kLeft, 3300, kWide, 375},  12,   true,  false, false, "Cercanía", kDecoration},
    LabelRow{&ChallengePanel::Label15, "Label15", {kLeft, 3000, kWide, 255},  8.25, false, false, false, "Distancia"},
    // The swatches say what they are themselves.
    LabelRow{&ChallengePanel::Label14, "Label14", {7425, 2580, 1440, 255},    8.25, false, false, false, "Tu color", kDecoration},
    LabelRow{&ChallengePanel::Label13, "Label13", {kLeft, 2580, 1440, 255},   8.25, false, false, false, "Este color", kDecoration},
    LabelRow{&ChallengePanel::Label12, "Label12", {7425, 1440, 1440, 1080},   8.25, false, false, true,  "Tu color"},
    LabelRow{&ChallengePanel::Label11, "Label11", {kLeft, 1440, 1440, 1080},  8.25, false, false, true,  "Color del reto"},
    LabelRow{&ChallengePanel::Label10, "Label10", {kLeft, 900, kWide, 420},   8.25, false, true,  false, "Tarea"},
    LabelRow{&ChallengePanel::Label9,  "Label9",  {kLeft, 600, kWide, 255},   8.25, false, false, false, "Reto"},
    LabelRow{&ChallengePanel::Label8,  "Label8",  {kLeft, 120, 2880, 420},    8.25, true,  true,  false, "Retos"},
    LineRow{&ChallengePanel::Line21, "Line21", {5520, 0}, {5520, 5955}},
};
// clang-format on

// After the form's stops: the two buttons, the summary, the close picture.
using Reach = forms::Control& (*)(ChallengePanel&);
template <auto member>
forms::Control& control(ChallengePanel& panel) {
    return panel.*member;
}
constexpr Reach kKeyboardOrder[] = {
    control<&ChallengePanel::Command7>,
    control<&ChallengePanel::Command8>,
    control<&ChallengePanel::Text2>,
    control<&ChallengePanel::Image4>,
};

class Builder final {
public:
    explicit Builder(ChallengePanel& panel) : panel_(panel) {}

    void operator()(const ButtonRow& row) {
        auto& button = panel_.*row.button;
        button.place(row.name, row.rect);
        button.design(false, row.toolTip);
        button.designCaption(row.caption, true);
        button.designSpoken(row.toolTip);
        stack(button);
    }
    void operator()(const LabelRow& row) {
        auto& label = panel_.*row.label;
        label.place(row.name, row.rect);
        label.design(false);
        label.designLook(row.swatch ? sys::buttonFace : kGrey, sys::buttonText,
                         Font{"MS Sans Serif", row.points, row.bold},
                         row.swatch ? forms::Border::Single : forms::Border::None, "");
        label.designWrap(row.wraps);
        label.designSpoken(row.spoken, row.role);
        stack(label);
    }
    void operator()(const PictureRow& row) {
        auto& picture = panel_.*row.picture;
        picture.place(row.name, row.rect);
        picture.design(false, row.toolTip);
        picture.designLook(row.file);
        picture.designSpoken(row.toolTip);
        stack(picture);
    }
    void operator()(const TextRow& row) {
        auto& text = panel_.*row.text;
        text.place(row.name, row.rect);
        text.design(false);
        text.designLook(sys::windowText, Font{"MS Sans Serif", 8.25, false}, "");
        text.designSpoken(row.spoken);
        stack(text);
    }
    void operator()(const LineRow& row) {
        auto& line = panel_.*row.line;
        line.place(row.name,
                   {row.from.x, row.from.y, row.to.x - row.from.x, row.to.y - row.from.y});
        line.design(false);
        line.designEnds(row.from, row.to, 1, sys::windowText);
        line.designSpoken("Borde de los retos", kDecoration);
        stack(line);
    }

    std::vector<forms::Control*> backToFront() const {
        return {frontToBack_.rbegin(), frontToBack_.rend()};
    }

private:
    void stack(forms::Control& control) { frontToBack_.push_back(&control); }

    ChallengePanel& panel_;
    std::vector<forms::Control*> frontToBack_;
};

}  // namespace

void ChallengePanel::layOut() {
    Builder builder(*this);
    for (const Row& row : kLayout) std::visit(builder, row);
    controls_ = builder.backToFront();
    auto& stacking = window_.stacking();
    stacking.insert(stacking.end(), controls_.begin(), controls_.end());
    for (const Reach reach : kKeyboardOrder) window_.tabOrder().push_back(&reach(*this));
}

}  // namespace ui
