/*
 * Turns the window's state into JSON frames for a page to draw, and hands the page's input to the
 * controls. `start` sets the scale and opens the window; after that `deliver` and `chooseMenu` act
 * on the window, and `frame` reports the outcome. A frame is whole while `described_` is false, as
 * after a `rescale`; otherwise it carries what differs from the revisions and flags kept from the
 * frame before. Controls go by their index in `controls_`, which the constructor fills, so that
 * order must stay fixed between frames.
 */
#include "forms/web/view.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "forms/controls.h"
#include "forms/drawings.h"
#include "forms/focus_mark.h"
#include "forms/fonts.h"
#include "forms/geometry.h"
#include "forms/keys.h"
#include "forms/menu.h"
#include "forms/note_place.h"
#include "forms/pixels.h"
#include "forms/screen_colour.h"
#include "forms/spoken.h"

namespace forms::web {
namespace {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::ScrollBar:
            return "bar";
        case Kind::Label:
            return "label";
        case Kind::Button:
            return "button";
        case Kind::Line:
            return "line";
        case Kind::Shape:
            return "shape";
        case Kind::Picture:
            return "picture";
        case Kind::TextBox:
            return "text";
    }
    return "";
}

void rectField(Json& json, const char* name, const PixelRect& r) {
    json.key(name).openArray().value(r.x).value(r.y).value(r.width).value(r.height).closeArray();
}

void fontField(Json& json, const Font& font, double scale) {
    json.key("font")
        .open()
        .field("face", font.face)
        .field("pixels", fontPixels(font, scale))
        .field("bold", font.bold)
        .close();
}

// A scale as the page reads it: in millionths.
int millionths(double scale) {
    // Json writes whole numbers only, so a fraction travels as an integer: 1.25 becomes 1250000.
    // Adding 0.5 before the cast, which cuts towards zero, rounds a positive scale to the nearest
    // millionth.
    return static_cast<int>(scale * 1e6 + 0.5);
}

// Lengths of the design that the page draws itself, in device pixels at `scale`: the bars' arrows
// and thumb, which grow with the zoom as the desktop style's do.
constexpr double kBarArrow = 14;
constexpr double kBarThumb = 7;

// None gives an empty name: describeMenu writes it for items that carry no window command, and
// describeWindow leaves None out of the codes.
const char* commandName(WindowCommand command) {
    switch (command) {
        case WindowCommand::ZoomIn:
            return "zoomIn";
        case WindowCommand::ZoomOut:
            return "zoomOut";
        case WindowCommand::ZoomReset:
            return "zoomReset";
        case WindowCommand::FullScreen:
            return "fullScreen";
        case WindowCommand::None:
            break;
    }
    return "";
}

const char* markName(MenuItem::Mark mark) {
    switch (mark) {
        case MenuItem::Mark::Radio:
            return "radio";
        case MenuItem::Mark::Check:
            return "check";
        case MenuItem::Mark::None:
            break;
    }
    return "";
}

// The names the page knows the codes by.
constexpr std::pair<const char*, Input> kInputs[] = {
    {"click", Input::Click},         {"step", Input::Step}, {"release", Input::Release},
    {"mouseMove", Input::MouseMove}, {"key", Input::Key},
};
// `deliver` casts a key's number back to Key and refuses anything above Key::PageDown, so a key
// placed after it in the enumeration needs that bound moved too.
constexpr std::pair<const char*, Key> kKeys[] = {
    {"left", Key::Left},         {"right", Key::Right}, {"up", Key::Up},
    {"down", Key::Down},         {"home", Key::Home},   {"end", Key::End},
    {"space", Key::Space},       {"enter", Key::Enter}, {"pageUp", Key::PageUp},
    {"pageDown", Key::PageDown},
};

}  // namespace

// `designedLines_` runs parallel to `controls_` and takes its size from it, so the class must
// declare `controls_` first: members are initialised in the order of their declaration, whatever
// the order here. The entries of controls other than text boxes stay empty.
WebView::WebView(Window& window, const TextMeasure* measure)
    : window_(window),
      measure_(measure),
      focusKeeper_(window),
      controls_(window.stacking()),
      designedLines_(controls_.size()) {
    // A text box's face is sized for its text as designed, whichever text it shows later.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i]->kind() == Kind::TextBox)
            designedLines_[i] = longestLine(static_cast<const TextBox&>(*controls_[i]).text());
}

ColourWord WebView::screenColour(ColourWord colour) const {
    // The page has no desktop theme: the system colours are the standard light scheme's.
    return onScreen(colour, system_colour::standard, window_.colourFilter());
}

// A negative index chooses nothing. It has to be caught before the cast, which would turn -1 into
// the largest size_t.
WindowCommand WebView::chooseMenu(int index) {
    if (index < 0) return WindowCommand::None;
    return window_.menu().choose(static_cast<std::size_t>(index));
}

// The face size in device pixels at which the box's longest designed line fits `room`. That line
// was kept by the constructor, so the size does not jump about as the text changes. The answer is
// 0 for an index out of range, for a control that is no text box and for a view without a measure.
int WebView::fitText(int control, int room) const {
    if (control < 0 || control >= static_cast<int>(controls_.size())) return 0;
    const Control& c = *controls_[static_cast<std::size_t>(control)];
    if (c.kind() != Kind::TextBox || !measure_) return 0;
    const auto& box = static_cast<const TextBox&>(c);
    return fitLine(*measure_, designedLines_[static_cast<std::size_t>(control)], box.font(),
                   fontPixels(box.font(), scale()), room);
}

int WebView::shownSide(int side) const {
    // Without `forms::` the name would find this member, which hides the free function.
    return forms::shownSide(side, drawing_, scale());
}

// Both factors must be positive; otherwise the old scale stays. The same pair again is ignored, so
// repeated calls cost no whole frame. A real change clears `described_`, since the lengths sent so
// far were worked out at the old scale.
void WebView::rescale(double ratio, double zoom) {
    if (ratio <= 0 || zoom <= 0 || (ratio == ratio_ && zoom == zoom_)) return;
    ratio_ = ratio;
    zoom_ = zoom;
    drawing_ = drawingFor(scale());
    described_ = false;
}

// The scale comes first; then the window hears of the screen's width and of its own designed
// client size, and only after that is it activated and given the focus.
void WebView::start(int screenWidthPixels, double ratio, double zoom) {
    rescale(ratio, zoom);
    window_.setScreenWidth(screenWidthPixels * kTwipsPerPixel);
    const auto& design = window_.design();
    window_.clientResized(design.clientWidth, design.clientHeight, WindowState::Normal);
    window_.activated();
    // The window opens with the focus on the first control of its keyboard order.
    if (!window_.tabOrder().empty()) window_.setFocus(*window_.tabOrder().front());
}

// Tells whether the control takes this kind of input, not whether anything happened: a click on a
// label without a handler still gives true. For a key in range the answer is that of pressKey.
// `value` is the key's code, or what a bar is stepped by or released with; clicks and mouse moves
// ignore it.
bool WebView::deliver(int control, Input input, int value) {
    if (control < 0 || control >= static_cast<int>(controls_.size())) return false;
    Control& c = *controls_[static_cast<std::size_t>(control)];
    if (input == Input::Key) {
        if (value < 0 || value > static_cast<int>(Key::PageDown)) return false;
        return pressKey(window_, c, static_cast<Key>(value));
    }
    switch (c.kind()) {
        case Kind::ScrollBar: {
            auto& bar = static_cast<ScrollBar&>(c);
            if (input == Input::Step) bar.stepBy(value);
            if (input == Input::Release) bar.release(value);
            return input == Input::Step || input == Input::Release;
        }
        case Kind::Label: {
            auto& label = static_cast<Label&>(c);
            if (input == Input::Click && label.onClick) label.onClick();
            if (input == Input::MouseMove && label.onMouseMove) label.onMouseMove();
            return input == Input::Click || input == Input::MouseMove;
        }
        case Kind::Button:
            if (input == Input::Click) static_cast<Button&>(c).click();
            return input == Input::Click;
        case Kind::Picture:
            if (input == Input::Click) static_cast<Picture&>(c).click();
            return input == Input::Click;
        default:
            return false;
    }
}

int WebView::indexOf(const Control* control) const {
    const auto at = std::find(controls_.begin(), controls_.end(), control);
    return at == controls_.end() ? -1 : static_cast<int>(at - controls_.begin());
}

void WebView::input(std::int64_t now) {
    window_.announcements().input(now);
}

// Builds the next frame in `json_` and returns its text by reference: the next call overwrites it,
// so the caller must use or copy it first. `focused` is the index of the control that has the
// focus in the page; an index outside `controls_`, such as -1, stands for none. This is no mere
// query: it records what it has described, so a frame that is dropped is not repeated by the next
// one.
const std::string& WebView::frame(int focused, std::int64_t now) {
    json_.reset();
    json_.open();
    const bool whole = !described_;
    if (whole) describeWindow();
    // Under another colour filter every colour is sent again, and the page paints its own
    // colours (the pictures, its style) again through screenColour.
    const bool recoloured = !whole && window_.colourFilterRevision() != shownFilter_;
    // Stored in a whole frame too, whose colours have already gone through the filter; else the
    // next frame would send them all again.
    shownFilter_ = window_.colourFilterRevision();
    if (recoloured)
        json_.key("colours")
            .open()
            .field("back", shown(window_.design().back))
            .field("filtered", static_cast<bool>(window_.colourFilter()))
            .close();
    json_.key("controls").openArray();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // Called ahead of the test, as `||` would skip it in a whole frame and leave the change
        // for the next one to take. The test of the side further down puts its take first for the
        // same reason.
        const bool changed = controls_[i]->takeChanged();
        if (whole || changed || recoloured) describeControl(static_cast<int>(i), whole);
    }
    json_.closeArray();
    window_.takeResized();  // the page's window keeps its size; the frame is the page's own
    window_.takeMoved();
    // The panel beside the form widens the page's window on its right.
    if (window_.takeSideChanged() || whole)
        json_.field("side", toDevice(window_.sideWidth(), scale()));
    // The drawing holds colours that are already filtered, so a new filter sends it again even at
    // the same revision; the menu, next, holds none.
    if (whole || recoloured || window_.surface().revision() != shownRevision_) describeSurface();
    if (whole || window_.menu().revision() != shownMenu_) describeMenu();
    describeNotices();
    describeKeyboard(whole, focused);
    describeCoveredCaptions(whole);
    describeAnnouncement(now);
    json_.close();
    described_ = true;
    return json_.text();
}

// Writes what a whole frame alone carries. A value that can change without `rescale` does not
// belong here, as the page would not hear of it, unless another part sends it again, as `frame`
// does with the back colour.
void WebView::describeWindow() {
    const auto& design = window_.design();
    const double s = scale();
    json_.key("window")
        .open()
        .field("caption", design.caption)
        .field("back", shown(design.back))
        .field("filtered", static_cast<bool>(window_.colourFilter()))
        .field("width", toDevice(design.clientWidth, s))
        .field("height", toDevice(design.clientHeight, s))
        .field("icon", design.icon);
    fontField(json_, windowFont(), s);
    json_.key("scale")
        .open()
        .field("ratio", millionths(ratio_))
        .field("zoom", millionths(zoom_))
        .field("line", designPixels(1, s))
        .field("focusRing", focusRingPixels(zoom_))
        .field("barArrow", designPixels(kBarArrow, s))
        .field("barThumb", designPixels(kBarThumb, s))
        .close();
    json_.key("repeat")
        .open()
        .field("delay", ScrollBar::kRepeatDelayMilliseconds)
        .field("interval", ScrollBar::kRepeatMilliseconds)
        .close();
    json_.key("pictures")
        .open()
        .field("percent", static_cast<int>(drawing_ * 100 + 0.5))
        .field("suffix", drawingName("", drawing_))
        .close();
    // The page's own icons beside the window are drawn for the screen alone, not the zoom.
    const double screenDrawing = drawingFor(ratio_);
    json_.key("pageIcons")
        .open()
        .field("percent", static_cast<int>(screenDrawing * 100 + 0.5))
        .field("suffix", drawingName("", screenDrawing))
        .close();
    // The note is the page's text, at its own size beside the window's zoomed controls: its
    // room is the window's width in CSS pixels.
    json_.key("note")
        .open()
        .field("padding", NotePlace::kPadding)
        .field("widest", NotePlace::widest(toDevice(design.clientWidth, zoom_)))
        .field("milliseconds", NotePlace::kShownMilliseconds)
        .close();
    // Ends the `window` object; what follows stands beside it in the frame's outer object.
    json_.close();
    describeReading();
    json_.key("tabOrder").openArray();
    for (Control* control : window_.tabOrder()) {
        const int index = indexOf(control);
        if (index >= 0) json_.value(index);
    }
    json_.closeArray();
    // The page can take the numbers of the enumerations from here, so a renumbering reaches it
    // with the frame.
    json_.key("codes").open().key("input").open();
    for (const auto& [name, input] : kInputs) json_.field(name, static_cast<int>(input));
    json_.close().key("key").open();
    for (const auto& [name, key] : kKeys) json_.field(name, static_cast<int>(key));
    json_.close().key("command").open();
    for (const WindowCommand command : {WindowCommand::ZoomIn, WindowCommand::ZoomOut,
                                        WindowCommand::ZoomReset, WindowCommand::FullScreen})
        json_.field(commandName(command), static_cast<int>(command));
    json_.close().close();
}

// Writes one control: its kind, name and font only when `whole`, its state at each change. The
// page has to keep the former from the last whole frame, so a property that can change in between
// must be written outside the `whole` tests.
void WebView::describeControl(int index, bool whole) {
    const Control& c = *controls_[static_cast<std::size_t>(index)];
    json_.open().field("index", index);
    if (whole) {
        json_.field("kind", kindName(c.kind())).field("name", c.name());
        if (c.kind() != Kind::Line) rectField(json_, "rect", toDevice(c.rect(), scale()));
        if (c.role() == Role::Decoration) json_.field("decoration", true);
    }
    if (c.role() == Role::ListItem) json_.field("selected", c.selected());
    json_.field("visible", c.visible())
        .field("toolTip", c.toolTip())
        .field("spoken", c.spoken())
        .field("description", c.description());
    switch (c.kind()) {
        case Kind::ScrollBar: {
            const auto& bar = static_cast<const ScrollBar&>(c);
            json_.field("value", bar.value())
                .field("maximum", bar.maximum())
                .field("valueText", spoken::outOf(bar.value(), bar.maximum()));
            break;
        }
        case Kind::Label: {
            const auto& label = static_cast<const Label&>(c);
            json_.field("caption", label.caption())
                .field("back", shown(label.backColour()))
                .field("fore", shown(label.foreColour()))
                .field("border", label.border() == Border::Single);
            if (whole) fontField(json_, label.font(), scale());
            if (whole && label.wraps()) json_.field("wrap", true);
            // Fitted again at each change, since a new caption may need another size. A wrapping
            // label gets no fit, as fitCaption measures the caption as a single line.
            if (measure_ && !label.caption().empty() && !label.wraps()) {
                // The squeeze in millionths: the page scales the caption by it.
                const CaptionFit fit = fitCaption(*measure_, label, scale());
                json_.key("fit")
                    .open()
                    .field("narrow", fit.narrow)
                    .field("pixels", fit.pixels)
                    .field("squeeze", static_cast<int>(fit.squeeze * 1e6 + 0.5))
                    .close();
            }
            break;
        }
        case Kind::Button: {
            const auto& button = static_cast<const Button&>(c);
            json_.field("picture", button.picture()).field("enabled", button.enabled());
            if (!button.caption().empty()) json_.field("caption", button.caption());
            break;
        }
        case Kind::Line: {
            const auto& line = static_cast<const Line&>(c);
            rectField(json_, "rect", lineBand(line, scale()));
            json_.field("colour", shown(line.colour()));
            break;
        }
        case Kind::Shape: {
            const auto& shape = static_cast<const Shape&>(c);
            json_.field("back", shown(shape.backColour()))
                .field("borderColour", shown(shape.borderColour()));
            break;
        }
        case Kind::Picture:
            json_.field("picture", static_cast<const Picture&>(c).picture());
            break;
        case Kind::TextBox: {
            const auto& box = static_cast<const TextBox&>(c);
            rectField(json_, "rect", toDevice(box.rect(), scale()));
            json_.field("text", box.text()).field("fore", shown(box.foreColour()));
            if (whole) fontField(json_, box.font(), scale());
            break;
        }
    }
    json_.close();
}

// What the window announces now, and in how many milliseconds the next announcement is due.
void WebView::describeAnnouncement(std::int64_t now) {
    Announcements& announcements = window_.announcements();
    if (const std::string text = announcements.take(now); !text.empty())
        json_.field("announce", text);
    // An overdue announcement gives 0, not a negative wait: one due at 1500 is 300 away at 1200
    // and 0 at 1600.
    if (const auto due = announcements.dueAt())
        json_.field("announceIn", static_cast<long long>(std::max<std::int64_t>(0, *due - now)));
}

// What a screen reader reads besides the controls: the headings and captions drawn on the
// surface, where they are drawn, and the lists of controls it presents as one.
void WebView::describeReading() {
    // Sent in whole frames only. The order of the captions matters: describeCoveredCaptions sends
    // its flags by position, walking the same list.
    const double s = scale();
    json_.key("captions").openArray();
    for (const Caption& caption : window_.captions()) {
        Font font = windowFont();
        font.bold = caption.bold;
        const int pixels = fontPixels(font, s);
        // The box is estimated from the text: its advance rounded to the nearest pixel, and 1.25
        // times the face's height, so a face of 15 pixels gives 19. Without a measure the width is
        // 0, but the corner still holds.
        const int width =
            measure_ ? static_cast<int>(measure_->advance(caption.shown, font, pixels, false) + 0.5)
                     : 0;
        const PixelRect at{toDevice(caption.x, s), toDevice(caption.y, s), width,
                           static_cast<int>(pixels * 1.25 + 0.5)};
        json_.open().field("spoken", caption.spoken).field("heading", caption.heading);
        rectField(json_, "rect", at);
        json_.close();
    }
    json_.closeArray();
    json_.key("lists").openArray();
    for (const SpokenList& list : window_.lists()) {
        json_.open().field("name", list.name).key("items").openArray();
        for (const Control* item : list.items) json_.value(indexOf(item));
        json_.closeArray().close();
    }
    json_.closeArray();
}

// A caption that a control shown in front of it hides (the information panel) is not read.
void WebView::describeCoveredCaptions(bool whole) {
    // Only the point where a caption starts is tested. A control's left and top edges count as
    // inside, its right and bottom ones do not: one at 100 with a width of 50 covers a caption at
    // 100 but not one at 150. Decorations and hidden controls cover nothing.
    std::vector<bool> covered;
    for (const Caption& caption : window_.captions())
        covered.push_back(std::any_of(controls_.begin(), controls_.end(), [&](const Control* c) {
            const Rect& r = c->rect();
            return c->visible() && c->role() != Role::Decoration && caption.x >= r.left &&
                   caption.y >= r.top && caption.x < r.left + r.width &&
                   caption.y < r.top + r.height;
        }));
    // Compared with the flags sent last, since showing or hiding a control changes them while the
    // captions stay as they are. When one flag differs, the list goes out in full.
    if (!whole && covered == coveredCaptions_) return;
    json_.key("coveredCaptions").openArray();
    for (const bool c : covered) json_.value(c);
    json_.closeArray();
    coveredCaptions_ = std::move(covered);
}

// Noting the revision and writing the items belong together: outside whole frames, `frame` calls
// this again only once the menu has another revision.
void WebView::describeMenu() {
    shownMenu_ = window_.menu().revision();
    json_.key("menu").openArray();
    for (const MenuItem& item : window_.menu().items()) {
        json_.open()
            .field("text", item.text)
            .field("keys", item.keys)
            .field("mark", markName(item.mark))
            .field("checked", item.checked)
            .field("separator", item.separatorBefore)
            .field("command", commandName(item.command))
            .close();
    }
    json_.closeArray();
}

// Notices are taken from the window rather than compared with an earlier frame, and a frame
// without one has no field for them. `near` is -1 when the notice's control is not in `controls_`.
void WebView::describeNotices() {
    const std::vector<Notice> notices = window_.takeNotices();
    if (notices.empty()) return;
    json_.key("notices").openArray();
    for (const Notice& notice : notices) {
        const auto at = std::find(controls_.begin(), controls_.end(), notice.near);
        const int near = at == controls_.end() ? -1 : static_cast<int>(at - controls_.begin());
        json_.open().field("text", notice.text).field("near", near).close();
    }
    json_.closeArray();
}

// Which controls of the keyboard order Tab stops at now; whether they are shown and enabled the
// page knows from their own state. And where the focus goes: where the program asked, else
// where it is handed on.
void WebView::describeKeyboard(bool whole, int focused) {
    const auto& order = window_.tabOrder();
    // One flag for each entry of the keyboard order, not for each control. They are worked out
    // afresh in each frame, because isTabStop is given the window as well as the control, so a
    // control's own change flag would not be enough.
    std::vector<bool> focusable(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) focusable[i] = isTabStop(window_, *order[i]);
    if (whole || focusable != focusable_) {
        json_.key("focusable").openArray();
        for (const bool f : focusable) json_.value(f);
        json_.closeArray();
        focusable_ = std::move(focusable);
    }
    Control* holder = focused >= 0 && focused < static_cast<int>(controls_.size())
                          ? controls_[static_cast<std::size_t>(focused)]
                          : nullptr;
    // A focus on a control outside the keyboard order counts as no focus for the keeper.
    if (std::find(order.begin(), order.end(), holder) == order.end()) holder = nullptr;
    // The keeper is told of the focus in each frame, even when the program has a request of its
    // own. That request then wins over the control the focus is handed on to.
    Control* handedOn = focusKeeper_.follow(holder);
    Control* asked = window_.takeFocusRequest();
    if (Control* to = asked ? asked : handedOn) json_.field("focus", indexOf(to));
}

// Each drawing step becomes a flat array: a word for its kind, the colour as shown, then positions
// in device pixels, and for a text the text itself at the end. The values carry no names, so their
// order is the format and the page's reader must change along with it.
void WebView::describeSurface() {
    const Surface& surface = window_.surface();
    const double s = scale();
    shownRevision_ = surface.revision();
    json_.key("surface").openArray();
    for (const DrawOp& op : surface.ops()) {
        json_.openArray();
        switch (op.kind) {
            case DrawOp::Kind::OutlineBox: {
                // Its four sides, as filled boxes.
                json_.value("outline").value(shown(op.colour));
                const PixelRect box = boxBetween(op.x1, op.y1, op.x2, op.y2, s);
                for (const PixelRect& r : borderSides(box, designPixels(1, s)))
                    json_.value(r.x).value(r.y).value(r.width).value(r.height);
                break;
            }
            case DrawOp::Kind::FilledBox: {
                const PixelRect r = boxBetween(op.x1, op.y1, op.x2, op.y2, s);
                json_.value("fill")
                    .value(shown(op.colour))
                    .value(r.x)
                    .value(r.y)
                    .value(r.width)
                    .value(r.height);
                break;
            }
            // The first corner alone places a text. Its weight goes into the word at the front, as
            // the array has no other field for it.
            case DrawOp::Kind::Text:
                json_.value(op.bold ? "bold" : "text")
                    .value(shown(op.colour))
                    .value(toDevice(op.x1, s))
                    .value(toDevice(op.y1, s))
                    .value(op.text);
                break;
        }
        json_.closeArray();
    }
    json_.closeArray();
}

}  // namespace forms::web
