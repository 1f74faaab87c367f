#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/web/json.h"
#include "forms/window.h"

namespace forms::web {

// What the page's renderer can send to a control.
enum class Input {
    Click = 0,      // a button, a label or a picture pressed and let go
    Step = 1,       // a scroll bar's arrow, trough or arrow key; the value is -1 or +1
    Release = 2,    // a scroll bar's thumb let go at the value
    MouseMove = 3,  // the pointer moved over a label
    Key = 4,        // a key pressed while the control has the focus; the value is a forms::Key
};

// The window shown in a browser. The page draws what frame() describes, sends the user's input
// to deliver() and then asks for the next frame. Controls are numbered by their place in the
// stacking order, back to front. Positions are pixels, by the same twips-to-pixel rule as on the
// desktop, so every edge lands where the desktop puts it.
class WebView final {
public:
    explicit WebView(Window& window);
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // The page shows the window as the desktop does: its size, then its activation.
    void start(int screenWidthPixels);
    // The input goes into the control, which runs the window's procedure.
    void deliver(int control, Input input, int value);
    // Everything on the first call, then only what changed since the previous one.
    const std::string& frame();
    const std::string& lastFrame() const { return json_.text(); }

private:
    void describeWindow();
    void describeControl(int index, bool whole);
    void describeSurface();
    void describeNotices();
    void describeKeyboard(bool whole);

    Window& window_;
    std::vector<Control*> controls_;
    std::uint64_t shownRevision_ = 0;
    std::vector<bool> focusable_;  // by place in the keyboard order, as last described
    bool described_ = false;
    Json json_;
};

}  // namespace forms::web
