#pragma once

#include <string>

namespace forms {

// Positions and sizes are twips in the window's client area, y downwards.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Font {
    std::string face;
    double points = 0;  // 0: the run time's default window font
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Kind { ScrollBar, Label, Button, Line, Shape, Picture, TextBox };

// What a control is to a screen reader, where its kind alone does not say it.
enum class Role {
    ByKind,      // a bar picks a value, a button is pressed, a label shows a text or a colour
    ListItem,    // one of a list of choices, as a swatch of the palette is
    Decoration,  // only drawing, as the pipes and the lamp are: kept out of what is read
};

// The keys that reach a control's own key event; a binding maps its keyboard onto them.
enum class Key { Left, Right, Up, Down, Home, End, Space, Enter, PageUp, PageDown };

inline bool contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// What every control has: a name, a place and the properties that code may change on any control.
// Setters record a change only when the value differs, so the binding updates only what moved.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const Rect& rect() const { return rect_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { assign(visible_, visible); }
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string text) { assign(toolTip_, std::move(text)); }
    // Whether Tab stops at the control, when it is in the window's keyboard order, shown, enabled
    // and not covered by another control.
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool stop) { assign(tabStop_, stop); }

    // Design-time set-up, before the window is shown; records no change.
    void place(std::string name, Rect rect) {
        name_ = std::move(name);
        rect_ = rect;
    }
    void design(bool visible, std::string toolTip = {}) {
        visible_ = visible;
        toolTip_ = std::move(toolTip);
    }
    void designTabStop(bool stop) { tabStop_ = stop; }
    // What a screen reader says for the control, in the user's language: its name and, for a
    // control that shows a value, that value (forms/spoken.h gives the sentences). The window's
    // code sets it as the value changes; a binding only hands it on.
    const std::string& spoken() const { return spoken_; }
    void setSpoken(std::string text) { assign(spoken_, std::move(text)); }
    // The control's name alone, which the sentences start from; fixed by the layout.
    const std::string& spokenName() const { return spokenName_; }
    void designSpoken(std::string name, Role role = Role::ByKind) {
        spokenName_ = name;
        spoken_ = std::move(name);
        role_ = role;
    }
    Role role() const { return role_; }
    // What a screen reader says after the name: the tool tip, unless the control's spoken name
    // already says what the tip shows.
    const std::string& description() const {
        static const std::string none;
        return toolTipSpoken_ ? toolTip_ : none;
    }
    void designToolTipUnspoken() { toolTipSpoken_ = false; }
    // Whether the control is the chosen one of its list (the selected swatch): a screen reader
    // says it as the item's state.
    bool selected() const { return selected_; }
    void setSelected(bool selected) { assign(selected_, selected); }

    // True once after any property changed; the binding calls it to know what to update.
    bool takeChanged() {
        const bool was = changed_;
        changed_ = false;
        return was;
    }

protected:
    explicit Control(Kind kind) : kind_(kind) {}

    template <typename T, typename U>
    void assign(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        changed_ = true;
    }
    void markChanged() { changed_ = true; }
    Rect& mutableRect() { return rect_; }

private:
    Kind kind_;
    std::string name_;
    Rect rect_;
    bool visible_ = true;
    std::string toolTip_;
    bool tabStop_ = true;
    std::string spokenName_;
    std::string spoken_;
    Role role_ = Role::ByKind;
    bool toolTipSpoken_ = true;
    bool selected_ = false;
    bool changed_ = false;
};

}  // namespace forms
