#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace forms {

// What only a binding can do, asked for from the menu: the window's size on the screen, and the
// whole screen. The same keys reach it outside the menu.
enum class WindowCommand { None, ZoomIn, ZoomOut, ZoomReset, FullScreen };

// One entry of the window's context menu, as every binding shows it.
struct MenuItem {
    enum class Mark {
        None,   // an action
        Radio,  // one of the neighbouring radio entries, the one that is on marked
        Check,  // on or off by itself
    };
    std::string text;  // what the entry says, and what a screen reader calls it: no colon
    std::string keys;  // the keys that do the same outside the menu, shown beside it; may be empty
    Mark mark = Mark::None;
    bool checked = false;  // a binding's command shows its own state instead
    bool separatorBefore = false;
    WindowCommand command = WindowCommand::None;
    std::function<void()> onChoose;  // the program's own entry
};

// The window's context menu: the additions of the program that the window itself has no room
// for. The program lays out its entries and keeps their marks; a binding shows it on a right
// click, the Menu key or Shift + F10 and hands the chosen entry back.
class Menu final {
public:
    // Design-time set-up; records a change.
    void design(std::vector<MenuItem> items) {
        items_ = std::move(items);
        ++revision_;
    }
    const std::vector<MenuItem>& items() const { return items_; }

    void setChecked(std::size_t index, bool checked) {
        if (index >= items_.size() || items_[index].checked == checked) return;
        items_[index].checked = checked;
        ++revision_;
    }

    // The user chose entry `index`: the program's own entry runs (inside the binding's handling
    // of input, like any event); a binding's command is given back for the binding to do. Nothing
    // for an index past the end.
    WindowCommand choose(std::size_t index) {
        if (index >= items_.size()) return WindowCommand::None;
        const MenuItem& item = items_[index];
        if (item.command != WindowCommand::None) return item.command;
        if (item.onChoose) item.onChoose();
        return WindowCommand::None;
    }

    // Grows with every change of the entries or their marks, so the binding knows to show them
    // again.
    std::uint64_t revision() const { return revision_; }

private:
    std::vector<MenuItem> items_;
    std::uint64_t revision_ = 0;
};

}  // namespace forms
