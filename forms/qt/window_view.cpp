#include "forms/qt/window_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTimer>

#include "forms/pixels.h"
#include "forms/qt/accessible.h"
#include "forms/qt/colours.h"
#include "forms/qt/focus_mark.h"
#include "forms/qt/fonts.h"

namespace forms::qt {
namespace {

// The frame and title bar that the window's outer size counts on; the desktop draws its own.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 510;

ControlView* makeView(Control& control, QWidget* parent, const WindowView::Pictures& pictures,
                      const Dispatch& dispatch) {
    switch (control.kind()) {
        case Kind::ScrollBar:
            return new ScrollBarView(static_cast<ScrollBar&>(control), parent, dispatch);
        case Kind::Label:
            return new LabelView(static_cast<Label&>(control), parent, dispatch);
        case Kind::Button: {
            auto& button = static_cast<Button&>(control);
            return new ButtonView(button, pictures(button.picture()), parent, dispatch);
        }
        case Kind::Line:
            return new LineView(static_cast<Line&>(control), parent);
        case Kind::Shape:
            return new ShapeView(static_cast<Shape&>(control), parent);
        case Kind::Picture: {
            auto& picture = static_cast<Picture&>(control);
            return new PictureView(picture, pictures(picture.picture()), parent, dispatch);
        }
        case Kind::TextBox:
            return new TextBoxView(static_cast<TextBox&>(control), parent);
    }
    // A kind added to the forms layer without a widget here: showing the window without the
    // control would hide the mistake.
    qFatal("velmo: no widget for the control %s", control.name().c_str());
}

QPoint toPoint(float x, float y) {
    return {toPixels(x), toPixels(y)};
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
      pictures_(pictures),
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
    setFixedSize(toPixels(design.clientWidth), toPixels(design.clientHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);

    const Dispatch dispatch = [this](const std::function<void()>& action) {
        this->dispatch(action);
    };
    for (Control* control : window.stacking())  // back to front: later widgets lie on top
        views_.emplace_back(control, makeView(*control, this, pictures, dispatch));

    QWidget* previous = nullptr;
    for (Control* control : window.tabOrder()) {
        QWidget* widget = widgetOf(*control);
        if (!widget)
            qFatal("velmo: %s is in the keyboard order but not stacked", control->name().c_str());
        if (previous) setTabOrder(previous, widget);
        previous = widget;
        keyboard_.emplace_back(control, widget);
    }
    for (auto& [control, view] : views_) view->widget()->setFocusPolicy(Qt::NoFocus);
    updateFocus(nullptr);
    note_ = new Note(this);  // made last, so it lies over every control
}

void WindowView::updateFocus(QWidget* focusBefore) {
    bool covering = false;
    for (auto& [control, widget] : keyboard_) {
        const bool covered = window_.covered(*control);
        covering = covering || covered;
        // A swatch takes the focus only from the keyboard: a click leaves it where it was.
        const Qt::FocusPolicy policy = !control->tabStop() || covered   ? Qt::NoFocus
                                       : control->kind() == Kind::Label ? Qt::TabFocus
                                                                        : Qt::StrongFocus;
        if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
    }
    // The focus goes back where it was once nothing is covered any more; a control that cannot
    // take it any more (a button that disabled itself, the closed panel) hands it to the next one
    // in the keyboard order.
    QWidget* target = nullptr;
    if (covering && !covering_) {
        focusUncovered_ = focusBefore;
    } else if (!covering && covering_ && takesFocus(focusUncovered_)) {
        target = focusUncovered_;
    }
    covering_ = covering;
    if (!target && focusBefore && !takesFocus(focusBefore)) target = nextInOrder(focusBefore);
    if (target && focusBefore && target != focusWidget()) passFocus(*focusBefore, *target);
}

bool WindowView::takesFocus(const QWidget* widget) const {
    return widget && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

QWidget* WindowView::nextInOrder(const QWidget* from) const {
    const auto at = std::find_if(keyboard_.begin(), keyboard_.end(), [from](const auto& entry) {
        return entry.second == from || entry.second->isAncestorOf(from);
    });
    if (at == keyboard_.end()) return nullptr;
    const std::size_t start = static_cast<std::size_t>(at - keyboard_.begin());
    for (std::size_t step = 1; step < keyboard_.size(); ++step) {
        QWidget* next = keyboard_[(start + step) % keyboard_.size()].second;
        if (takesFocus(next)) return next;
    }
    return nullptr;
}

QWidget* WindowView::widgetOf(const Control& control) const {
    for (const auto& [c, view] : views_)
        if (c == &control) return view->widget();
    return nullptr;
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
    if (window_.takeResized()) applySize();
    // The left edge waits until the desktop has placed the frame: moved before that, the window
    // would take the top edge of a window that is not placed yet.
    if (framePlaced_ && window_.takeMoved()) applyLeft();
    tell();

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
    if (!damage.isEmpty()) update(damage);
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
    const QWidget* target = widgetOf(*near);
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
            QFont f = font();
            f.setBold(op.bold);
            const QSize size = QFontMetrics(f).boundingRect(QString::fromStdString(op.text)).size();
            found = textSizes_.emplace(key, size).first;
        }
        return QRect(toPoint(op.x1, op.y1), found->second).adjusted(-2, -2, 2, 2);
    }
    return QRect(toPoint(op.x1, op.y1), toPoint(op.x2, op.y2)).normalized();
}

void WindowView::paintEvent(QPaintEvent* event) {
    if (!painted_) {
        // The icon is not part of the window's first frame: it is decoded once that is on screen.
        QTimer::singleShot(0, this, [this] {
            const std::string& icon = window_.design().icon;
            QIcon both;
            both.addPixmap(pictures_(icon + "16"));
            both.addPixmap(pictures_(icon + "32"));
            setWindowIcon(both);
        });
    }
    painted_ = true;
    QPainter painter(this);
    paintSurface(painter, event->rect());
}

void WindowView::paintSurface(QPainter& painter, const QRect& area) const {
    const QPalette& pal = palette();
    painter.fillRect(area, toQColor(window_.design().back, pal));
    for (const DrawOp& op : shown_) {
        if (!area.intersects(pixelBounds(op))) continue;  // text costs much even where clipped
        switch (op.kind) {
            case DrawOp::Kind::OutlineBox: {
                painter.setPen(QPen(toQColor(op.colour, pal), 0));
                painter.setBrush(Qt::NoBrush);
                const QRect box = QRect(toPoint(op.x1, op.y1), toPoint(op.x2, op.y2)).normalized();
                painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
                break;
            }
            case DrawOp::Kind::FilledBox:
                painter.fillRect(QRect(toPoint(op.x1, op.y1), toPoint(op.x2, op.y2)).normalized(),
                                 toQColor(op.colour, pal));
                break;
            case DrawOp::Kind::Text: {
                QFont f = font();
                f.setBold(op.bold);
                painter.setFont(f);
                painter.setPen(toQColor(op.colour, pal));
                const QPoint at = toPoint(op.x1, op.y1);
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
    if (const QScreen* s = screen()) window_.setScreenWidth(s->geometry().width() * kTwipsPerPixel);
    // The desktop shows the window: first its size, then its activation, which starts it up.
    dispatch([this] { reportSize(); });
    dispatch([this] { window_.activated(); });
    if (!window_.tabOrder().empty()) widgetOf(*window_.tabOrder().front())->setFocus();
}

void WindowView::reportSize() {
    const auto state = isMinimized() ? WindowState::Minimised : WindowState::Normal;
    window_.resized(width() * kTwipsPerPixel + kFrameWidth,
                    height() * kTwipsPerPixel + kFrameHeight, state);
}

void WindowView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && started_ && dispatching_ == 0)
        dispatch([this] { reportSize(); });
}

void WindowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (started_ && dispatching_ == 0) dispatch([this] { reportSize(); });
}

bool WindowView::event(QEvent* event) {
    // Once the desktop has put its frame around the window, centre the real frame.
    if (event->type() == QEvent::WindowActivate && !framePlaced_ && started_) {
        framePlaced_ = true;
        if (window_.takeMoved()) applyLeft();
    }
    return QWidget::event(event);
}

void WindowView::applySize() {
    // The client area keeps its size; the desktop adds whatever frame it draws.
    setFixedSize(toPixels(window_.outerWidth() - kFrameWidth),
                 toPixels(window_.outerHeight() - kFrameHeight));
}

void WindowView::applyLeft() {
    // The outer box of the window's own size is centred where the program put it; the real frame
    // is centred on that box, whatever its width. The top edge stays where the desktop put it.
    const int nominal = toPixels(window_.outerWidth());
    const int x = toPixels(window_.left()) + (nominal - frameGeometry().width()) / 2;
    move(x, frameGeometry().y());
}

}  // namespace forms::qt
