#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/announcements.h"
#include "forms/colour_word.h"
#include "forms/control.h"
#include "forms/menu.h"
#include "forms/notice.h"
#include "forms/screen_colour.h"
#include "forms/surface.h"

namespace forms {

enum class WindowState { Normal, Minimised };

// Words drawn on the surface that a screen reader reads in their place: a heading over a part of
// the window, or a caption beside a control. `shown` is the text as drawn at (x, y) in twips, in
// the window's font, bold or not; `spoken` is how it is read ("Mezcla aditiva" for the letters
// drawn one by one with blanks between).
struct Caption {
    std::string spoken;
    std::string shown;
    float x = 0;
    float y = 0;
    bool bold = false;
    bool heading = false;
};

// Controls that a screen reader presents as the items of one list, under the list's name.
struct SpokenList {
    std::string name;
    std::vector<const Control*> items;
};

// The one top-level window: a fixed client area of controls over a retained drawing surface.
// The outer size includes the frame and title bar; the binding maps it onto the desktop's frame.
class Window final {
public:
    struct Design {
        std::string caption;
        ColourWord back;
        int clientWidth = 0;  // twips
        int clientHeight = 0;
        std::string icon;
    };

    explicit Window(Design design) : design_(std::move(design)) {}

    const Design& design() const { return design_; }
    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    // The controls from back to front; the binding creates their widgets in this order.
    std::vector<Control*>& stacking() { return stacking_; }
    const std::vector<Control*>& stacking() const { return stacking_; }
    // The keyboard order, and the control that has the focus when the window opens (the first).
    std::vector<Control*>& tabOrder() { return tabOrder_; }
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }

    // What a screen reader reads besides the controls, fixed by the layout.
    std::vector<Caption>& captions() { return captions_; }
    const std::vector<Caption>& captions() const { return captions_; }
    std::vector<SpokenList>& lists() { return lists_; }
    const std::vector<SpokenList>& lists() const { return lists_; }

    // Whether a control shown in front of this one hides it whole, as the information panel hides
    // the bars and the swatches: a covered control takes no focus and no keys.
    bool covered(const Control& control) const {
        const auto at = std::find(stacking_.begin(), stacking_.end(), &control);
        if (at == stacking_.end()) return false;
        return std::any_of(at + 1, stacking_.end(), [&](const Control* front) {
            return front->visible() && contains(front->rect(), control.rect());
        });
    }

    // Asks for the keyboard focus on a control; the binding moves it there after the procedure.
    void setFocus(Control& control) { focusRequest_ = &control; }
    Control* takeFocusRequest() {
        Control* asked = focusRequest_;
        focusRequest_ = nullptr;
        return asked;
    }

    int outerWidth() const { return outerWidth_; }
    int outerHeight() const { return outerHeight_; }
    float left() const { return left_; }
    WindowState state() const { return state_; }
    int screenWidth() const { return screenWidth_; }

    // Setting the outer size raises the resize event, nested, when the value differs.
    void setOuterWidth(int twips) { setSize(outerWidth_, twips); }
    void setOuterHeight(int twips) { setSize(outerHeight_, twips); }
    void setLeft(float twips) {
        if (left_ == twips) return;
        left_ = twips;
        moved_ = true;
    }

    // The frame and title bar that the outer size counts on; each desktop draws its own, and the
    // page its own title bar.
    static constexpr int kFrameWidth = 120;
    static constexpr int kFrameHeight = 510;
    // The client area within the outer size.
    int clientWidth() const { return outerWidth_ - kFrameWidth; }
    int clientHeight() const { return outerHeight_ - kFrameHeight; }

    // A panel that stands beside the form, to the right of its client area, with its controls
    // laid out there: its width in twips, 0 while there is none. A binding widens what it shows
    // by it; the form keeps its own size and place, and the sizes above stay the form's.
    int sideWidth() const { return sideWidth_; }
    void setSideWidth(int twips) {
        if (sideWidth_ == twips) return;
        sideWidth_ = twips;
        sideChanged_ = true;
    }
    // The width a binding shows: the form's client area and the panel beside it.
    int shownWidth() const { return design_.clientWidth + sideWidth_; }

    // What the desktop reports: the screen's width, a new frame size or state.
    void setScreenWidth(int twips) { screenWidth_ = twips; }
    // A client area of that size, inside the frame.
    void clientResized(int clientWidth, int clientHeight, WindowState state) {
        resized(clientWidth + kFrameWidth, clientHeight + kFrameHeight, state);
    }
    void resized(int outerWidth, int outerHeight, WindowState state) {
        outerWidth_ = outerWidth;
        outerHeight_ = outerHeight;
        state_ = state;
        sized_ = true;
        if (onResize) onResize();
    }
    void activated() {
        if (activated_) return;  // the program's only window becomes active once per run
        activated_ = true;
        if (onActivate) onActivate();
    }

    // What the program tells the user; the binding takes the notices after every event and shows
    // them, each once, in the order they came. A screen reader user hears them as the action's
    // result.
    void notify(Notice notice) {
        announcements_.say(notice.text, Announcements::When::AfterAction);
        notices_.push_back(std::move(notice));
    }
    std::vector<Notice> takeNotices() { return std::exchange(notices_, {}); }

    // What an action did, for a screen reader user; the binding presents it when it is due.
    void announce(std::string text, Announcements::When when) {
        announcements_.say(std::move(text), when);
    }
    Announcements& announcements() { return announcements_; }

    // The context menu of what the program adds; the binding shows it.
    Menu& menu() { return menu_; }
    const Menu& menu() const { return menu_; }

    // How every colour of the window is seen on the screen (forms/screen_colour.h); none at
    // first. The binding paints all of the window again when the revision moves.
    void setColourFilter(ColourFilter filter) {
        colourFilter_ = std::move(filter);
        ++colourFilterRevision_;
    }
    const ColourFilter& colourFilter() const { return colourFilter_; }
    std::uint64_t colourFilterRevision() const { return colourFilterRevision_; }

    // True once after the size or left edge changed; the binding calls them.
    bool takeResized() { return take(sized_); }
    bool takeMoved() { return take(moved_); }
    bool takeSideChanged() { return take(sideChanged_); }

    // The Escape key, where the binding has no use of its own for it.
    void escape() {
        if (onEscape) onEscape();
    }

    std::function<void()> onResize;
    std::function<void()> onActivate;
    std::function<void()> onEscape;

private:
    void setSize(int& field, int twips) {
        if (field == twips) return;
        field = twips;
        sized_ = true;
        if (onResize) onResize();
    }
    static bool take(bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    }

    Design design_;
    Surface surface_;
    std::vector<Control*> stacking_;
    std::vector<Control*> tabOrder_;
    std::vector<Notice> notices_;
    Announcements announcements_;
    Menu menu_;
    ColourFilter colourFilter_;
    std::uint64_t colourFilterRevision_ = 0;
    std::vector<Caption> captions_;
    std::vector<SpokenList> lists_;
    Control* focusRequest_ = nullptr;
    int outerWidth_ = 0;
    int outerHeight_ = 0;
    float left_ = 0;
    WindowState state_ = WindowState::Normal;
    int screenWidth_ = 0;
    bool activated_ = false;
    bool sized_ = false;
    bool moved_ = false;
    int sideWidth_ = 0;
    bool sideChanged_ = false;
};

}  // namespace forms
