#include "forms/qt/window_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "forms/focus.h"
#include "forms/fonts.h"
#include "forms/keys.h"
#include "forms/pixels.h"
#include "forms/qt/accessible.h"
#include "forms/qt/colours.h"
#include "forms/qt/focus_mark.h"
#include "forms/qt/fonts.h"

namespace forms::qt {
namespace {

ControlView* makeView(Control& control, const ScreenColours& colours, QWidget* parent,
                      const WindowView::Pictures& pictures, const Dispatch& dispatch,
                      const PressKey& pressKey) {
    switch (control.kind()) {
        case Kind::ScrollBar:
            return new ScrollBarView(static_cast<ScrollBar&>(control), colours, parent, dispatch,
                                     pressKey);
        case Kind::Label:
            return new LabelView(static_cast<Label&>(control), colours, parent, dispatch, pressKey);
        case Kind::Button: {
            auto& button = static_cast<Button&>(control);
            return new ButtonView(button, colours, pictures, parent, dispatch);
        }
        case Kind::Line:
            return new LineView(static_cast<Line&>(control), colours, parent);
        case Kind::Shape:
            return new ShapeView(static_cast<Shape&>(control), colours, parent);
        case Kind::Picture: {
            return new PictureView(static_cast<Picture&>(control), colours, pictures, parent,
                                   dispatch, pressKey);
        }
        case Kind::TextBox:
            return new TextBoxView(static_cast<TextBox&>(control), colours, parent);
    }
    // A kind added to the forms layer without a widget here: showing the window without the
    // control would hide the mistake.
    qFatal("velmo: no widget for the control %s", control.name().c_str());
}

// The logical pixels that hold a region of device pixels.
QRegion toLogical(const QRegion& device, double ratio) {
    if (ratio == 1) return device;
    QRegion logical;
    for (const QRect& r : device) {
        const QPoint from(static_cast<int>(std::floor(r.left() / ratio)),
                          static_cast<int>(std::floor(r.top() / ratio)));
        const QPoint to(static_cast<int>(std::ceil((r.right() + 1) / ratio)),
                        static_cast<int>(std::ceil((r.bottom() + 1) / ratio)));
        logical += QRect(from, to - QPoint(1, 1)).adjusted(-1, -1, 1, 1);
    }
    return logical;
}

QRect toDeviceArea(const QRect& logical, double ratio) {
    if (ratio == 1) return logical;
    const QPoint from(static_cast<int>(std::floor(logical.left() * ratio)),
                      static_cast<int>(std::floor(logical.top() * ratio)));
    const QPoint to(static_cast<int>(std::ceil((logical.right() + 1) * ratio)),
                    static_cast<int>(std::ceil((logical.bottom() + 1) * ratio)));
    return QRect(from, to - QPoint(1, 1));
}

// The WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

WindowView::WindowView(Window& window, const Pictures& pictures, std::FILE* errors)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      window_(window),
      focusKeeper_(window),
      colours_(window),
      ownPictures_(pictures),
      pictures_([this, pictures](const std::string& name, double scale) {
          return colours_.picture(pictures(name, scale));
      }),
      errors_(errors) {
    installAccessibleRoles();
    const auto& design = window.design();
    setWindowTitle(QString::fromStdString(design.caption));
    setFont(windowFont());
    // The window's own background is a fixed light grey and the headings use the system's
    // button-text colour: under a dark desktop theme that text would all but vanish, so such a
    // palette gives way to the style's standard, light one.
    const QColor back = toQColor(design.back, palette());
    if (contrast(toQColor(system_colour::buttonText, palette()), back) < 4.5)
        setPalette(style()->standardPalette());
    colours_.setTheme(palette());
    setAttribute(Qt::WA_OpaquePaintEvent);

    const Dispatch dispatch = [this](const std::function<void()>& action) {
        this->dispatch(action);
    };
    const PressKey pressKey = [this](Control& control, Key key) {
        bool taken = false;
        this->dispatch([&] { taken = forms::pressKey(window_, control, key); });
        return taken;
    };
    for (Control* control : window.stacking())  // back to front: later widgets lie on top
        views_.emplace_back(control,
                            makeView(*control, colours_, this, pictures_, dispatch, pressKey));

    QWidget* previous = nullptr;
    for (Control* control : window.tabOrder()) {
        QWidget* widget = widgetOf(*control);
        if (!widget)
            qFatal("velmo: %s is in the keyboard order but not stacked", control->name().c_str());
        // Qt chains no widget that takes no focus: each takes some, until updateFocus below
        // gives it what it takes now.
        widget->setFocusPolicy(Qt::TabFocus);
        if (previous) setTabOrder(previous, widget);
        previous = widget;
        keyboard_.emplace_back(control, widget);
    }
    for (auto& [control, view] : views_) view->widget()->setFocusPolicy(Qt::NoFocus);
    updateFocus(nullptr);
    note_ = new Note(this);  // made last, so it lies over every control
    announcer_ = new Announcer(this);
    clock_.start();
    announceTimer_.setSingleShot(true);
    connect(&announceTimer_, &QTimer::timeout, this, [this] { announce(); });
    namesTimer_.setSingleShot(true);
    connect(&namesTimer_, &QTimer::timeout, this, [this] {
        holdNames(*this, false);
        for (auto& [control, view] : views_) syncSpokenName(*view->widget(), *control);
    });
    // Every key and click counts for the announcements that wait for the input to rest.
    qApp->installEventFilter(this);
    relayout();
    addShortcuts();
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        window_.announcements().input(clock_.elapsed());
        announce();
        // The names of what has no focus wait until the keys rest.
        holdNames(*this, true);
        namesTimer_.start(static_cast<int>(Announcements::kQuietMilliseconds));
    }
    return QWidget::eventFilter(watched, event);
}

void WindowView::announce() {
    auto& announcements = window_.announcements();
    const QString text = QString::fromStdString(announcements.take(clock_.elapsed()));
    if (!text.isEmpty()) announcer_->present(text);
    if (const auto due = announcements.dueAt())
        announceTimer_.start(static_cast<int>(std::max<std::int64_t>(0, *due - clock_.elapsed())));
    else
        announceTimer_.stop();
}

void WindowView::updateFocus(QWidget* focusBefore) {
    Control* holder = nullptr;
    for (auto& [control, widget] : keyboard_) {
        const Qt::FocusPolicy policy = !isTabStop(window_, *control) ? Qt::NoFocus
                                       : clickTakesFocus(*control)   ? Qt::StrongFocus
                                                                     : Qt::TabFocus;
        if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
        if (focusBefore && (widget == focusBefore || widget->isAncestorOf(focusBefore)))
            holder = control;
    }
    Control* target = focusKeeper_.follow(holder);
    if (!target) return;
    QWidget* to = widgetOf(*target);
    if (to != focusWidget()) passFocus(*focusBefore, *to);
}

QWidget* WindowView::widgetOf(const Control& control) const {
    for (const auto& [c, view] : views_)
        if (c == &control) return view->widget();
    return nullptr;
}

const Control* WindowView::controlOf(const QWidget* widget) const {
    for (const auto& [c, view] : views_)
        if (view->widget() == widget) return c;
    return nullptr;
}

QRect WindowView::captionRect(const Caption& caption) const {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = op.x2 = caption.x;
    op.y1 = op.y2 = caption.y;
    op.text = caption.shown;
    op.bold = caption.bold;
    return scale_.nearest(pixelBounds(op));
}

bool WindowView::covers(const QRect& area) const {
    return std::any_of(views_.begin(), views_.end(), [&](const auto& entry) {
        const QWidget* widget = entry.second->widget();
        return entry.first->role() != Role::Decoration && widget->isVisible() &&
               widget->geometry().contains(area);
    });
}

void WindowView::dispatch(const std::function<void()>& action) {
    ++dispatching_;
    action();
    --dispatching_;
    syncAll();
}

void WindowView::syncAll() {
    QWidget* focusBefore = focusWidget();
    bool changed = false;
    for (auto& [control, view] : views_) {
        if (!control->takeChanged()) continue;
        view->sync();
        changed = true;
    }
    if (changed) updateFocus(focusBefore);
    if (Control* asked = window_.takeFocusRequest()) widgetOf(*asked)->setFocus(Qt::TabFocusReason);
    if (window_.takeSideChanged()) showSide();
    if (window_.takeResized()) applySize();
    // The left edge waits until the desktop has placed the frame: moved before that, the window
    // would take the top edge of a window that is not placed yet.
    if (framePlaced_ && window_.takeMoved()) applyLeft();
    tell();
    announce();
    if (window_.colourFilterRevision() != shownFilter_) applyColours();

    const Surface& surface = window_.surface();
    if (surface.revision() == shownRevision_) return;
    shownRevision_ = surface.revision();
    if (!painted_) {  // nothing is on the screen yet: the first paint covers the whole window
        shown_ = surface.ops();
        update();
        return;
    }
    // Repaint only where an operation came or went; those that stayed are already on screen.
    QRegion damage;
    const auto& now = surface.ops();
    for (const DrawOp& op : now)
        if (std::find(shown_.begin(), shown_.end(), op) == shown_.end()) damage += pixelBounds(op);
    for (const DrawOp& op : shown_)
        if (std::find(now.begin(), now.end(), op) == now.end()) damage += pixelBounds(op);
    shown_ = now;
    lastDamage_ = damage;
    if (!damage.isEmpty()) update(toLogical(damage, scale_.ratio));
}

void WindowView::applyColours() {
    shownFilter_ = window_.colourFilterRevision();
    // The style draws the bars, the buttons and the text box from the palette; the rest the
    // widgets paint themselves from the same colours.
    setPalette(colours_.palette());
    note_->setPalette(colours_.palette(QToolTip::palette()));
    for (auto& [control, view] : views_) {
        view->coloursChanged();
        view->place(scale_);  // the pictures, drawn again through the filter
        view->widget()->update();
    }
    update();
}

void WindowView::tell() {
    const std::vector<Notice> notices = window_.takeNotices();
    if (notices.empty()) return;
    const Control* near = nullptr;
    for (const Notice& notice : notices) {
        std::fprintf(errors_, "velmo: %s\n", notice.text.c_str());
        if (notice.near) near = notice.near;
    }
    std::fflush(errors_);
    if (!near) return;
    QWidget* target = widgetOf(*near);
    if (!target) return;
    // Everything said about that control in this one action, in order, a line each.
    QStringList lines;
    for (const Notice& notice : notices)
        if (notice.near == near) lines << QString::fromStdString(notice.text);
    note_->showBeside(lines.join(QLatin1Char('\n')), *target);
}

QRect WindowView::pixelBounds(const DrawOp& op) const {
    if (op.kind == DrawOp::Kind::Text) {
        // The headings come back after every ink change: measure each text once.
        const std::string key = (op.bold ? "b" : "r") + op.text;
        auto found = textSizes_.find(key);
        if (found == textSizes_.end()) {
            QFont f = surfaceFont_;
            f.setBold(op.bold);
            const QSize size = QFontMetrics(f).boundingRect(QString::fromStdString(op.text)).size();
            found = textSizes_.emplace(key, size).first;
        }
        const int margin = scale_.pixels(2);
        return QRect(scale_.point(op.x1, op.y1), found->second)
            .adjusted(-margin, -margin, margin, margin);
    }
    return scale_.place(boxBetween(op.x1, op.y1, op.x2, op.y2, scale_.device()));
}

void WindowView::paintEvent(QPaintEvent* event) {
    if (!painted_) {
        // The icon is not part of the window's first frame: it is decoded once that is on screen.
        QTimer::singleShot(0, this, [this] {
            const std::string& icon = window_.design().icon;
            QIcon both;
            for (const double scale : {1.0, scale_.ratio}) {
                // The icon stands in the desktop's title bar, outside the window's colours.
                both.addPixmap(ownPictures_(icon + "16", scale));
                both.addPixmap(ownPictures_(icon + "32", scale));
            }
            setWindowIcon(both);
        });
    }
    painted_ = true;
    DevicePainter painter(this);
    paintSurface(painter, toDeviceArea(event->rect(), scale_.ratio));
}

void WindowView::paintSurface(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, colours_(window_.design().back));
    for (const DrawOp& op : shown_) {
        if (!area.intersects(pixelBounds(op))) continue;  // text costs much even where clipped
        switch (op.kind) {
            case DrawOp::Kind::OutlineBox:
                // Four sides of one pixel of the design each, the far ones included.
                drawBorder(painter, pixelBounds(op), scale_.pixels(1), colours_(op.colour));
                break;
            case DrawOp::Kind::FilledBox:
                painter.fillRect(pixelBounds(op), colours_(op.colour));
                break;
            case DrawOp::Kind::Text: {
                QFont f = surfaceFont_;
                f.setBold(op.bold);
                painter.setFont(f);
                painter.setPen(colours_(op.colour));
                const QPoint at = scale_.point(op.x1, op.y1);
                painter.drawText(at.x(), at.y() + QFontMetrics(f).ascent(),
                                 QString::fromStdString(op.text));
                break;
            }
        }
    }
}

void WindowView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    relayout();  // on the screen it opens on
    if (const QScreen* s = screen()) window_.setScreenWidth(s->geometry().width() * kTwipsPerPixel);
    // The desktop shows the window: first its size, then its activation, which starts it up.
    dispatch([this] { reportSize(); });
    dispatch([this] { window_.activated(); });
    if (!window_.tabOrder().empty()) widgetOf(*window_.tabOrder().front())->setFocus();
}

void WindowView::reportSize() {
    const auto state = isMinimized() ? WindowState::Minimised : WindowState::Normal;
    // The program sees the size of its form, which the zoom and the projector only draw bigger.
    const auto& design = window_.design();
    if (projector_ || size() == clientSize(zoom_)) {
        window_.clientResized(design.clientWidth, design.clientHeight, state);
        return;
    }
    window_.clientResized(toTwips(width(), zoom_) - window_.sideWidth(), toTwips(height(), zoom_),
                          state);
}

void WindowView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The desktop ends the full screen in its own time, and may put the frame elsewhere then.
    if (event->type() == QEvent::WindowStateChange && leavingProjector_ && !isFullScreen()) {
        leavingProjector_ = false;
        QTimer::singleShot(0, this, [this] { placeNormalFrame(); });
    }
    if (event->type() == QEvent::WindowStateChange && started_ && dispatching_ == 0)
        dispatch([this] { reportSize(); });
}

void WindowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (projector_) relayout();
    if (started_ && dispatching_ == 0) dispatch([this] { reportSize(); });
}

void WindowView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // On a screen of another density the device pixels change under the same layout.
    if (devicePixelRatioF() != scale_.ratio) relayout();
}

bool WindowView::event(QEvent* event) {
    // Once the desktop has put its frame around the window, centre the real frame.
    if (event->type() == QEvent::WindowActivate && !framePlaced_ && started_) {
        framePlaced_ = true;
        if (window_.takeMoved()) applyLeft();
        if (projectorAsked_) {
            projectorAsked_ = false;
            setProjector(true);
        }
    }
    return QWidget::event(event);
}

void WindowView::applySize() {
    if (projector_) return;  // the screen's size, until the projector is left
    // The client area keeps its size; the desktop adds whatever frame it draws.
    setFixedSize(toDevice(window_.clientWidth() + window_.sideWidth(), zoom_),
                 toDevice(window_.clientHeight(), zoom_));
}

void WindowView::showSide() {
    // The window grows or shrinks on its right; the form keeps its place. A wider window may no
    // longer fit the screen at the user's zoom: it takes the largest that fits, and the user's
    // again once it fits.
    if (!projector_) zoom_ = std::max(kZooms[0], std::min(wantedZoom_, largestZoomThatFits()));
    const QSize frame = frameGeometry().size() - size();
    laidOut_ = false;
    relayout();
    if (!projector_) keepOnScreen(clientSize(zoom_) + frame);
}

void WindowView::applyLeft() {
    // The outer box of the window's own size is centred where the program put it; the real frame
    // is centred on that box, whatever its width. The top edge stays where the desktop put it.
    const int nominal = toPixels(window_.outerWidth());
    const int x = toPixels(window_.left()) + (nominal - frameGeometry().width()) / 2;
    move(x, frameGeometry().y());
}

}  // namespace forms::qt

namespace forms::qt {

QSize WindowView::clientSize(double zoom) const {
    Scale at = scale_;
    at.zoom = zoom;
    at.origin = {};
    const auto& design = window_.design();
    return at.nearest(at.box(Rect{0, 0, window_.shownWidth(), design.clientHeight})).size();
}

void WindowView::relayout() {
    Scale next;
    next.ratio = devicePixelRatioF();
    next.zoom = zoom_;
    if (projector_) {
        // The whole form, as big as the screen allows, centred on the window's own grey.
        const auto& design = window_.design();
        const QSize room = size() * next.ratio;
        const int wide = window_.shownWidth();
        next.zoom = fittingZoom(room.width() * kTwipsPerPixel, room.height() * kTwipsPerPixel,
                                wide * next.ratio, design.clientHeight * next.ratio);
        const QRect form = next.box(Rect{0, 0, wide, design.clientHeight});
        next.origin = {(room.width() - form.width()) / 2, (room.height() - form.height()) / 2};
    }
    const bool changed = !(next == scale_) || !laidOut_;
    scale_ = next;
    laidOut_ = true;
    if (!changed) return;
    surfaceFont_ = toQFont(forms::windowFont(), fontPixels(forms::windowFont(), scale_.device()));
    textSizes_.clear();
    for (auto& [control, view] : views_) {
        view->place(scale_);
        setFocusRing(*view->widget(), focusRingPixels(scale_.zoom));
    }
    if (!projector_) setFixedSize(clientSize(zoom_));
    if (note_) note_->follow();
    update();
}

double WindowView::largestZoomThatFits() const {
    const QScreen* s = screen();
    if (!s) return kZooms[std::size(kZooms) - 1];
    // The frame the desktop draws around the client area; before it is known, a usual one.
    const QSize frame = framePlaced_ ? frameGeometry().size() - size() : QSize(10, 40);
    const QSize room = s->availableGeometry().size() - frame;
    double fits = 1;
    for (const double z : kZooms) {
        const QSize need = clientSize(z);
        if (need.width() <= room.width() && need.height() <= room.height()) fits = z;
    }
    return fits;
}

double WindowView::setZoom(double zoom) {
    wantedZoom_ = std::max(kZooms[0], std::min(zoom, kZooms[std::size(kZooms) - 1]));
    zoom_ = std::max(kZooms[0], std::min(zoom, largestZoomThatFits()));
    if (!projector_) {
        const QSize frame = frameGeometry().size() - size();
        relayout();
        keepOnScreen(clientSize(zoom_) + frame);
        if (started_) dispatch([this] { reportSize(); });
    }
    return zoom_;
}

void WindowView::stepZoom(int direction) {
    const double before = zoom_;
    setZoom(forms::stepZoom(zoom_, direction));
    if (zoom_ != before && onZoomChanged) onZoomChanged(zoom_);
    if (direction > 0 && zoom_ == before && !projector_) {
        // Nothing seems to happen otherwise: the user is told why, beside the focused control.
        const int percent = static_cast<int>(zoom_ * 100 + 0.5);
        const bool largest = zoom_ >= kZooms[std::size(kZooms) - 1];
        const std::string text =
            "la ventana ya está al " + std::to_string(percent) + " %, " +
            (largest ? std::string("su mayor tamaño")
                     : std::string("el mayor tamaño que cabe en la pantalla; F11 la pone a "
                                   "pantalla completa"));
        const Control* near = focusedControl();
        dispatch([&] { window_.notify({text, near}); });
    }
}

const Control* WindowView::focusedControl() const {
    const QWidget* focus = focusWidget();
    for (const auto& [control, widget] : keyboard_)
        if (focus && (widget == focus || widget->isAncestorOf(focus))) return control;
    return nullptr;
}

void WindowView::zoomIn() {
    stepZoom(+1);
}

void WindowView::zoomOut() {
    stepZoom(-1);
}

void WindowView::keepOnScreen(QSize frame) {
    if (!isVisible() || !framePlaced_) return;
    const QScreen* s = screen();
    if (!s) return;
    const QRect room = s->availableGeometry();
    QPoint at = frameGeometry().topLeft();
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    if (at != frameGeometry().topLeft()) move(at);
}

void WindowView::setProjector(bool on) {
    // A full screen asked before the desktop manages the window is not the window manager's (no
    // _NET_WM_STATE): it waits until the window is placed, or a moment if nothing places it.
    if (on && !framePlaced_) {
        if (!projectorAsked_)
            QTimer::singleShot(1500, this, [this] {
                if (!projectorAsked_) return;
                projectorAsked_ = false;
                setProjector(true);
            });
        projectorAsked_ = true;
        if (isVisible()) return;
        show();
        return;
    }
    if (!on) projectorAsked_ = false;
    if (on == projector_) return;
    projector_ = on;
    if (on) {
        // Where the window stands, to put it back there when the projector is left: the desktop
        // would leave it at the screen's corner, its title bar above the screen. The client
        // area's place, not the frame's: right after the full screen Qt does not know the frame.
        // Opened in the projector, it has stood nowhere yet: it comes back centred on the screen.
        normalPlace_.reset();
        if (isVisible() && framePlaced_) normalPlace_ = geometry().topLeft();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        leavingProjector_ = true;
        showNormal();
    }
    relayout();
    if (!on) placeNormalFrame();
}

void WindowView::placeNormalFrame() {
    if (projector_ || isFullScreen()) return;
    if (!normalPlace_) {
        const QScreen* s = screen();
        if (!s) return;
        const QSize client = clientSize(zoom_);
        const QRect room = s->availableGeometry();
        normalPlace_ = room.topLeft() + QPoint((room.width() - client.width()) / 2,
                                               (room.height() - client.height()) / 2);
    }
    if (geometry().topLeft() != *normalPlace_) setGeometry(QRect(*normalPlace_, size()));
    // A zoom changed meanwhile may have made the window bigger than fits where it stood.
    keepOnScreen(clientSize(zoom_) + (frameGeometry().size() - size()));
}

void WindowView::escape() {
    if (projector_) return setProjector(false);
    dispatch([this] { window_.escape(); });
}

void WindowView::addShortcuts() {
    auto add = [this](QList<QKeySequence> keys, auto action) {
        auto* a = new QAction(this);
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, action);
        addAction(a);
        return a;
    };
    add({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal),
         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
        [this] { zoomIn(); });
    add({QKeySequence::ZoomOut,
         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
        [this] { zoomOut(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_0),
         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
        [this] { stepZoom(0); });
    add({QKeySequence(Qt::Key_F11)}, [this] { setProjector(!projector_); });
    // The context menu from the keyboard opens below the control that has the focus.
    add({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, [this] {
        const QWidget* focused = focusWidget();
        const QPoint at = focused ? focused->mapToGlobal(QPoint(0, focused->height()))
                                  : mapToGlobal(QPoint(0, 0));
        showMenu(at, true);
    });
    add({QKeySequence(Qt::Key_Escape)}, [this] { escape(); });
}

}  // namespace forms::qt
