// The window's context menu, one row per entry in the order it shows them: the views for other
// eyes, what each view is, the zoom, the full screen and the challenges. A new entry is one more
// row.
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "forms/menu.h"
#include "model/vision.h"
#include "ui/form1.h"

namespace ui {
namespace {

using forms::MenuItem;
using forms::WindowCommand;
using model::Vision;

// The window seen as that eye sees it; the entry of the view that is on is marked.
struct ViewRow {
    Vision vision;
};
// What that view is, in the information panel.
struct ExplainRow {
    Vision vision;
    const char* text;
};
// What the binding does itself, with the keys that do it outside the menu.
struct CommandRow {
    const char* text;
    const char* keys;
    WindowCommand command;
    MenuItem::Mark mark = MenuItem::Mark::None;
};
// One of the window's own procedures.
struct ActionRow {
    const char* text;
    void (*action)(Form1&);
};
// A line between groups of entries, before the next row.
struct Separator {};
using Row = std::variant<ViewRow, ExplainRow, CommandRow, ActionRow, Separator>;

// clang-format off
const Row kMenu[] = {
    ViewRow{Vision::normal},
    ViewRow{Vision::protanopia},
    ViewRow{Vision::deuteranopia},
    ViewRow{Vision::tritanopia},
    ViewRow{Vision::acromatopsia},
    Separator{},
    ExplainRow{Vision::normal,       "Qué es la visión normal"},
    ExplainRow{Vision::protanopia,   "Qué es la protanopía"},
    ExplainRow{Vision::deuteranopia, "Qué es la deuteranopía"},
    ExplainRow{Vision::tritanopia,   "Qué es la tritanopía"},
    ExplainRow{Vision::acromatopsia, "Qué es la acromatopsia"},
    Separator{},
    CommandRow{"Ampliar",           "Ctrl++", WindowCommand::ZoomIn},
    CommandRow{"Reducir",           "Ctrl+-", WindowCommand::ZoomOut},
    CommandRow{"Tamaño normal",     "Ctrl+0", WindowCommand::ZoomReset},
    CommandRow{"Pantalla completa", "F11",    WindowCommand::FullScreen, MenuItem::Mark::Check},
    Separator{},
    ActionRow{"Retos", [](Form1& form) { form.retos.open(); }},
};
// clang-format on

}  // namespace

void Form1::layOutMenu() {
    std::vector<MenuItem> items;
    bool separate = false;
    for (const Row& row : kMenu) {
        std::visit(
            [&](const auto& r) {
                using R = std::decay_t<decltype(r)>;
                if constexpr (std::is_same_v<R, Separator>) {
                    separate = true;
                    return;
                } else {
                    MenuItem item;
                    if constexpr (std::is_same_v<R, ViewRow>) {
                        item.text = model::texts(r.vision).name;
                        item.mark = MenuItem::Mark::Radio;
                        item.checked = r.vision == vision_;
                        item.onChoose = [this, v = r.vision] { chooseVision(v); };
                        viewEntries_.emplace_back(r.vision, items.size());
                    } else if constexpr (std::is_same_v<R, ExplainRow>) {
                        item.text = r.text;
                        item.onChoose = [this, v = r.vision] { explain(v); };
                    } else if constexpr (std::is_same_v<R, CommandRow>) {
                        item.text = r.text;
                        item.keys = r.keys;
                        item.mark = r.mark;
                        item.command = r.command;
                    } else {
                        item.text = r.text;
                        item.onChoose = [this, action = r.action] { action(*this); };
                    }
                    item.separatorBefore = separate;
                    separate = false;
                    items.push_back(std::move(item));
                }
            },
            row);
    }
    window.menu().design(std::move(items));
}

}  // namespace ui
