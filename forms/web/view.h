#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/colour_word.h"
#include "forms/focus.h"
#include "forms/menu.h"
#include "forms/text_fit.h"
#include "forms/web/json.h"
#include "forms/window.h"

namespace forms::web {

// What the page's renderer can send to a control. The page takes the numbers from the first frame,
// which names each of these and each forms::Key.
enum class Input {
    Click,      // a button, a label or a picture pressed and let go
    Step,       // a scroll bar's arrow or trough; the value is -1 or +1
    Release,    // a scroll bar's thumb let go at the value
    MouseMove,  // the pointer moved over a label
    Key,        // a key pressed while the control has the focus; the value is a forms::Key
};

// The window shown in a browser. The page draws what frame() describes, sends the user's input
// to deliver() and then asks for the next frame. Controls are numbered by their place in the
// stacking order, back to front. Positions and sizes are the screen's device pixels at the scale
// the page shows the window at, by the same twips-to-pixel rule as on the desktop, so every edge
// lands on a whole pixel where the desktop puts it, at any scale.
class WebView final {
public:
    // `measure` is how the page measures text, which fits the captions; without it, no caption
    // is fitted.
    explicit WebView(Window& window, const TextMeasure* measure = nullptr);
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // The page shows the window as the desktop does: its size, then its activation. `ratio` is
    // the screen's device pixels to a CSS pixel of the page, `zoom` the page's CSS pixels to a
    // pixel of the design.
    void start(int screenWidthPixels, double ratio = 1, double zoom = 1);
    // The page shows the window at another scale (the zoom, the screen or the viewport changed):
    // the next frame describes the whole window again, at the new scale.
    void rescale(double ratio, double zoom);
    // Device pixels to a pixel of the design.
    double scale() const { return ratio_ * zoom_; }
    // How many device pixels a side of `side` pixels of the drawing the last frame named takes.
    int shownSide(int side) const;
    // The input goes into the control, which runs the window's procedure. Gives whether the
    // control took it: a key that was not the control's is left to the browser.
    bool deliver(int control, Input input, int value);
    // A key or a button of the pointer went down at `now`, in milliseconds of the page's clock:
    // what the window announces once the input rests waits for it.
    void input(std::int64_t now);
    // Everything on the first call, then only what changed since the previous one. `focused` is
    // the control that holds the keyboard focus, or held it until it was hidden; -1 for none.
    // `now` is the page's clock, which the announcement that is due, if any, goes by.
    const std::string& frame(int focused = -1, std::int64_t now = 0);
    const std::string& lastFrame() const { return json_.text(); }
    // The face size in device pixels at which the text box `control` shows the longest line of its
    // text as designed in `room` device pixels.
    int fitText(int control, int room) const;
    // The user chose entry `index` of the window's menu: the program's own entry runs, and a
    // command that is the page's to do is given back.
    WindowCommand chooseMenu(int index);
    // The colour the page paints for a colour of its own (a picture's, its style's): the one rule
    // by which every colour of the window reaches the screen.
    ColourWord screenColour(ColourWord colour) const;

private:
    void describeWindow();
    void describeControl(int index, bool whole);
    void describeSurface();
    void describeNotices();
    void describeAnnouncement(std::int64_t now);
    void describeReading();
    void describeCoveredCaptions(bool whole);
    void describeKeyboard(bool whole, int focused);
    void describeMenu();
    unsigned shown(ColourWord colour) const { return screenColour(colour).word(); }
    int indexOf(const Control* control) const;

    Window& window_;
    const TextMeasure* measure_;
    FocusKeeper focusKeeper_;
    std::vector<Control*> controls_;
    double ratio_ = 1, zoom_ = 1;
    double drawing_ = 1;  // the scale of the pictures' drawings
    std::uint64_t shownRevision_ = 0;
    std::uint64_t shownMenu_ = 0;    // the menu's revision as last described
    std::uint64_t shownFilter_ = 0;  // the colour filter's revision the page paints in
    std::vector<std::string> designedLines_;  // by control: a text box's longest line
    std::vector<bool> focusable_;             // by place in the keyboard order, as last described
    std::vector<bool> coveredCaptions_;       // as last described
    bool described_ = false;
    Json json_;
};

}  // namespace forms::web
