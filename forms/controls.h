#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "forms/colour_word.h"
#include "forms/control.h"

namespace forms {

// A horizontal scroll bar. Its change event is raised synchronously inside setValue when, and only
// when, the value differs; the user's input reaches it only as a step (arrow, trough click, arrow
// key) or as the release of a dragged thumb, never while the thumb moves.
class ScrollBar final : public Control {
public:
    ScrollBar() : Control(Kind::ScrollBar) {}

    void designRange(int maximum) { maximum_ = maximum; }

    int value() const { return value_; }
    int minimum() const { return 0; }
    int maximum() const { return maximum_; }
    static constexpr int step = 1;
    // A press held on an arrow or in the trough steps again after this long, then at this
    // interval: the desktop's bars keep Qt's own times, and the page's bars keep the same.
    static constexpr int kRepeatDelayMilliseconds = 500;
    static constexpr int kRepeatMilliseconds = 50;

    void setValue(int value) {
        value = std::clamp(value, 0, maximum_);
        if (value == value_) return;
        value_ = value;
        markChanged();
        if (onChange) onChange();
    }
    // An arrow, a click in the trough or an arrow key: one step towards lower or higher values.
    void stepBy(int direction) { setValue(value_ + (direction < 0 ? -step : step)); }
    // The thumb let go at a new position.
    void release(int value) { setValue(value); }

    std::function<void()> onChange;

private:
    int value_ = 0;
    int maximum_ = 0;
};

enum class Border { None = 0, Single = 1 };

class Label final : public Control {
public:
    Label() : Control(Kind::Label) {}

    void designLook(ColourWord back, ColourWord fore, Font font, Border border,
                    std::string caption) {
        back_ = back;
        fore_ = fore;
        font_ = std::move(font);
        border_ = border;
        caption_ = std::move(caption);
    }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption)); }
    ColourWord backColour() const { return back_; }
    void setBackColour(ColourWord colour) { assign(back_, colour); }
    Border border() const { return border_; }
    void setBorder(Border border) { assign(border_, border); }
    ColourWord foreColour() const { return fore_; }
    const Font& font() const { return font_; }
    // A caption that runs onto the next lines at the label's width, in its own face, and is
    // never squeezed: for a sentence, where a number's label keeps to one line.
    bool wraps() const { return wraps_; }
    void designWrap(bool wraps) { wraps_ = wraps; }

    std::function<void()> onClick;
    std::function<void()> onMouseMove;
    std::function<void(Key)> onKey;  // a key pressed while the label has the focus

private:
    std::string caption_;
    ColourWord back_ = system_colour::buttonFace;
    ColourWord fore_ = system_colour::buttonText;
    Font font_;
    Border border_ = Border::None;
    bool wraps_ = false;
};

// A push button showing a picture, or a word in the window's font where it has no picture. A
// disabled or hidden button delivers no click.
class Button final : public Control {
public:
    Button() : Control(Kind::Button) {}

    void designLook(std::string picture, bool enabled) {
        picture_ = std::move(picture);
        enabled_ = enabled;
    }
    void designCaption(std::string caption, bool enabled) {
        caption_ = std::move(caption);
        enabled_ = enabled;
    }

    const std::string& picture() const { return picture_; }
    const std::string& caption() const { return caption_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { assign(enabled_, enabled); }

    void click() {
        if (enabled_ && visible() && onClick) onClick();
    }

    std::function<void()> onClick;

private:
    std::string picture_;
    std::string caption_;
    bool enabled_ = true;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

class Line final : public Control {
public:
    Line() : Control(Kind::Line) {}

    // The rect is the bounding box of the two end points.
    void designEnds(Point from, Point to, int pixelWidth, ColourWord colour) {
        from_ = from;
        to_ = to;
        pixelWidth_ = pixelWidth;
        colour_ = colour;
    }

    Point from() const { return from_; }
    Point to() const { return to_; }
    int pixelWidth() const { return pixelWidth_; }
    ColourWord colour() const { return colour_; }
    void setColour(ColourWord colour) { assign(colour_, colour); }

private:
    Point from_;
    Point to_;
    int pixelWidth_ = 1;
    ColourWord colour_ = system_colour::windowText;
};

// A rectangle with a one-pixel border, filled with its back colour.
class Shape final : public Control {
public:
    Shape() : Control(Kind::Shape) {}

    void designLook(ColourWord back, ColourWord borderColour) {
        back_ = back;
        borderColour_ = borderColour;
    }

    ColourWord backColour() const { return back_; }
    void setBackColour(ColourWord colour) { assign(back_, colour); }
    ColourWord borderColour() const { return borderColour_; }

private:
    ColourWord back_ = system_colour::buttonFace;
    ColourWord borderColour_ = system_colour::buttonText;
};

class Picture final : public Control {
public:
    Picture() : Control(Kind::Picture) {}

    void designLook(std::string picture) { picture_ = std::move(picture); }
    const std::string& picture() const { return picture_; }

    void click() {
        if (visible() && onClick) onClick();
    }

    std::function<void()> onClick;

private:
    std::string picture_;
};

// A multi-line text box with a vertical scroll bar, read-only for the user.
class TextBox final : public Control {
public:
    TextBox() : Control(Kind::TextBox) {}

    void designLook(ColourWord fore, Font font, std::string text) {
        fore_ = fore;
        font_ = std::move(font);
        text_ = std::move(text);
    }

    const std::string& text() const { return text_; }
    // Every assignment, of the same text too, shows the text from its start.
    void setText(std::string text) {
        text_ = std::move(text);
        ++textSets_;
        markChanged();
    }
    std::uint64_t textSets() const { return textSets_; }
    int top() const { return rect().top; }
    void setTop(int top) { assign(mutableRect().top, top); }
    int height() const { return rect().height; }
    void setHeight(int height) { assign(mutableRect().height, height); }
    ColourWord foreColour() const { return fore_; }
    const Font& font() const { return font_; }

private:
    ColourWord fore_ = system_colour::windowText;
    Font font_;
    std::string text_;
    std::uint64_t textSets_ = 0;
};

// A control array: the controls share one event procedure, which receives the index.
template <typename T, std::size_t N>
class ControlArray final {
public:
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    static constexpr std::size_t size() { return N; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void onClick(std::function<void(int)> handler) {
        for (std::size_t i = 0; i < N; ++i)
            items_[i].onClick = [handler, i] { handler(static_cast<int>(i)); };
    }
    void onMouseMove(std::function<void(int)> handler) {
        for (std::size_t i = 0; i < N; ++i)
            items_[i].onMouseMove = [handler, i] { handler(static_cast<int>(i)); };
    }
    void onKey(std::function<void(int, Key)> handler) {
        for (std::size_t i = 0; i < N; ++i)
            items_[i].onKey = [handler, i](Key key) { handler(static_cast<int>(i), key); };
    }

private:
    std::array<T, N> items_;
};

}  // namespace forms
