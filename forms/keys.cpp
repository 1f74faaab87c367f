/*
 * Routes a key to the focused control by its kind and reports whether it was used. Bars go through
 * barKey to the same stepBy and release as other input, while labels and pictures run their
 * handlers before pressKey returns.
 */
#include "forms/keys.h"

#include "forms/controls.h"

namespace forms {
namespace {

bool barKey(ScrollBar& bar, Key key) {
    switch (key) {
        case Key::Left:
        case Key::Up:
        case Key::PageUp:
            // setValue clamps the step, so at value 0 this asks for -1, gets 0 and raises no
            // event. The key still counts as the bar's, which keeps the toolkit from acting on it
            // too.
            bar.stepBy(-1);
            return true;
        case Key::Right:
        case Key::Down:
        case Key::PageDown:
            bar.stepBy(+1);
            return true;
        case Key::Home:
            bar.release(bar.minimum());
            return true;
        case Key::End:
            bar.release(bar.maximum());
            return true;
        case Key::Space:
        case Key::Enter:
            return false;
    }
    return false;
}

}  // namespace

bool pressKey(Window& window, Control& control, Key key) {
    if (window.covered(control)) return false;
    switch (control.kind()) {
        case Kind::ScrollBar:
            return barKey(static_cast<ScrollBar&>(control), key);
        case Kind::Label: {
            auto& label = static_cast<Label&>(control);
            // The page keys scroll what scrolls; a label has nothing to scroll.
            if (!label.onKey || key == Key::PageUp || key == Key::PageDown) return false;
            label.onKey(key);
            return true;
        }
        case Kind::Picture: {
            auto& picture = static_cast<Picture&>(control);
            // Without a handler the key stays with the toolkit. With one it is used up even if
            // click() does nothing because the picture is hidden.
            if (!picture.onClick || (key != Key::Space && key != Key::Enter)) return false;
            picture.click();
            return true;
        }
        case Kind::Button:  // each toolkit's own button presses on Space and Enter
        case Kind::Line:
        case Kind::Shape:
        case Kind::TextBox:
            return false;
    }
    return false;
}

}  // namespace forms
