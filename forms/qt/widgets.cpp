#include "forms/qt/widgets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleOptionComplex>

#include "forms/fonts.h"
#include "forms/geometry.h"
#include "forms/pixels.h"
#include "forms/qt/accessible.h"
#include "forms/qt/colours.h"
#include "forms/qt/focus_mark.h"
#include "forms/qt/fonts.h"

namespace forms::qt {
namespace {

// Whether a point of the widget, in its logical pixels, falls on the device box.
bool onBox(const QWidget* widget, const QPointF& position, const QRect& box, double ratio) {
    const QPointF inWindow = widget->mapTo(widget->window(), position) * ratio;
    return box.contains(QPoint(static_cast<int>(std::floor(inWindow.x())),
                               static_cast<int>(std::floor(inWindow.y()))));
}

// The key as the controls know it; keys with Control, Alt or Meta are left to the widgets.
std::optional<Key> keyOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_End:
            return Key::End;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_PageUp:
            return Key::PageUp;
        case Qt::Key_PageDown:
            return Key::PageDown;
        default:
            return std::nullopt;
    }
}

// The bars are short (57 pixels): a thumb of the usual minimum length would fill the whole track,
// so it would not show where the bar stands.
class ShortBarStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // The bar grows with the zoom, and so do its thumb and arrows.
        const double zoom = widget ? widget->property(kZoomProperty).toDouble() : 0;
        const double k = zoom > 0 ? zoom : 1;
        if (metric == PM_ScrollBarSliderMin) return static_cast<int>(7 * k + 0.5);
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ScrollBarExtent) return static_cast<int>(value * k + 0.5);
        return value;
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const double zoom = widget ? widget->property(kZoomProperty).toDouble() : 0;
        if (control != CC_ScrollBar || zoom <= 1) return;
        // The style draws its arrows at one size, lost in the buttons of a bar drawn bigger: they
        // are drawn again over them, as much bigger as the bar.
        const bool across = option->state & State_Horizontal;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.color(QPalette::ButtonText));
        for (const SubControl button : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
            const QRectF room = subControlRect(control, option, button, widget);
            const double depth = 3 * zoom, half = 3 * zoom;  // 3 x 6 pixels at 100 %
            const QPointF c = room.center();
            const double ahead = button == SC_ScrollBarAddLine ? depth / 2 : -depth / 2;
            const QPointF tip =
                across ? QPointF(c.x() + ahead, c.y()) : QPointF(c.x(), c.y() + ahead);
            const QPointF back =
                across ? QPointF(c.x() - ahead, c.y()) : QPointF(c.x(), c.y() - ahead);
            const QPointF side = across ? QPointF(0, half) : QPointF(half, 0);
            painter->drawPolygon(QPolygonF({tip, back + side, back - side}));
        }
        painter->restore();
    }
    static constexpr const char* kZoomProperty = "velmoZoom";
};

QStyle* shortBarStyle() {
    static ShortBarStyle* style = [] {
        auto* s = new ShortBarStyle;
        s->setParent(qApp);  // lives as long as the application
        return s;
    }();
    return style;
}

}  // namespace

void syncCommon(QWidget* widget, const Control& control) {
    widget->setVisible(control.visible());
    // Qt raises an accessibility event at every assignment, of the same text too: each sync of a
    // step would send a screen reader a description and a name that did not change.
    const QString tip = QString::fromStdString(control.toolTip());
    if (widget->toolTip() != tip) widget->setToolTip(tip);
    const QString description = QString::fromStdString(control.description());
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
    syncSpokenName(*widget, control);
}

void drawBorder(QPainter& painter, const QRect& box, int thickness, const QColor& colour) {
    for (const PixelRect& side :
         borderSides({box.x(), box.y(), box.width(), box.height()}, thickness))
        painter.fillRect(side.x, side.y, side.width, side.height, colour);
}

ScrollBarView::ScrollBarView(ScrollBar& bar, const ScreenColours& colours, QWidget* parent,
                             Dispatch dispatch, PressKey pressKey)
    : QScrollBar(Qt::Horizontal, parent),
      ControlView(colours),
      bar_(bar),
      dispatch_(std::move(dispatch)),
      pressKey_(std::move(pressKey)) {
    setRange(bar.minimum(), bar.maximum());
    setSingleStep(ScrollBar::step);
    setPageStep(ScrollBar::step);  // a click in the trough moves one step too
    setTracking(false);            // the value arrives once the thumb is let go
    setFocusPolicy(Qt::StrongFocus);
    setStyle(shortBarStyle());
    setContextMenuPolicy(Qt::NoContextMenu);  // the window's menu, not the toolkit's own
    trackFocus(*this);
    connect(this, &QScrollBar::valueChanged, this,
            [this](int value) { dispatch_([this, value] { bar_.release(value); }); });
    sync();
}

void ScrollBarView::place(const Scale& scale) {
    scale_ = scale;
    device_ = scale.box(bar_.rect());
    setProperty(ShortBarStyle::kZoomProperty, scale.zoom);
    setGeometry(scale.nearest(device_));
}

void ScrollBarView::sync() {
    syncCommon(this, bar_);
    if (value() != bar_.value() && !isSliderDown()) {
        const QSignalBlocker blocker(this);
        setValue(bar_.value());
    }
}

void ScrollBarView::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    paintFocusMark(*this);  // the style draws none on a scroll bar
}

void ScrollBarView::keyPressEvent(QKeyEvent* event) {
    const auto key = keyOf(*event);
    if (!key || !pressKey_(bar_, *key)) QScrollBar::keyPressEvent(event);
}

LabelView::LabelView(Label& label, const ScreenColours& colours, QWidget* parent, Dispatch dispatch,
                     PressKey pressKey)
    : QWidget(parent),
      ControlView(colours),
      label_(label),
      dispatch_(std::move(dispatch)),
      pressKey_(std::move(pressKey)) {
    setMouseTracking(true);  // the swatches react to the mouse passing over them
    trackFocus(*this);
    sync();
}

void LabelView::sync() {
    syncCommon(this, label_);
    fontFits_ = false;
    update();
}

void LabelView::place(const Scale& scale) {
    scale_ = scale;
    device_ = scale.box(label_.rect());
    fontFits_ = false;
    setGeometry(scale.holding(device_));
    update();
}

void LabelView::paintEvent(QPaintEvent*) {
    DevicePainter painter(this);
    painter.fillRect(device_, colours()(label_.backColour()));
    if (label_.border() == Border::Single)
        drawBorder(painter, device_, scale_.pixels(1), colours()(system_colour::windowText));
    if (!label_.caption().empty() && label_.wraps()) {
        const int inset = scale_.pixels(1);
        painter.setFont(toQFont(label_.font(), fontPixels(label_.font(), scale_.device())));
        painter.setPen(colours()(label_.foreColour()));
        painter.drawText(device_.adjusted(inset, 0, -inset, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(label_.caption()));
    } else if (!label_.caption().empty()) {
        const QString caption = QString::fromStdString(label_.caption());
        const int inset = scale_.pixels(1);  // the caption stands one pixel in from the left
        if (!fontFits_) {  // measured when painted, so start-up loads no font it does not show
            fit_ = fitCaption(textMeasure(), label_, scale_.device());
            font_ = toQFont(label_.font(), fit_.pixels, fit_.narrow);
            fontFits_ = true;
        }
        painter.setFont(font_);
        painter.setPen(colours()(label_.foreColour()));
        painter.translate(device_.x() + inset, device_.y());
        painter.scale(fit_.squeeze, 1);
        painter.drawText(QRectF(0, 0, (device_.width() - inset) / fit_.squeeze, device_.height()),
                         Qt::AlignLeft | Qt::AlignTop, caption);
    }
    // Inside the border, so that a focused swatch still shows whether it is the selected one.
    const int border = scale_.pixels(1);
    paintFocusMarkOnDevice(painter, *this, device_.adjusted(border, border, -border, -border));
}

void LabelView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void LabelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (onBox(this, event->position(), device_, scale_.ratio) && label_.onClick)
        dispatch_([this] { label_.onClick(); });
}

void LabelView::mouseMoveEvent(QMouseEvent*) {
    if (label_.onMouseMove) dispatch_([this] { label_.onMouseMove(); });
}

void LabelView::keyPressEvent(QKeyEvent* event) {
    const auto key = keyOf(*event);
    if (!key || !pressKey_(label_, *key)) QWidget::keyPressEvent(event);
}

ButtonView::ButtonView(Button& button, const ScreenColours& colours, Pictures pictures,
                       QWidget* parent, Dispatch dispatch)
    : QPushButton(parent), ControlView(colours), button_(button), pictures_(std::move(pictures)) {
    setFocusPolicy(Qt::StrongFocus);
    trackFocus(*this);
    connect(this, &QPushButton::clicked, this,
            [this, dispatch = std::move(dispatch)] { dispatch([this] { button_.click(); }); });
    sync();
}

void ButtonView::place(const Scale& scale) {
    scale_ = scale;
    device_ = scale.box(button_.rect());
    setGeometry(scale.nearest(device_));
    if (button_.picture().empty()) {  // a word, in the window's font grown with the zoom
        setFont(toQFont(forms::windowFont(), fontPixels(forms::windowFont(), scale.zoom)));
        return;
    }
    // The picture is drawn for the device's pixels; an icon no larger than the room it is given
    // is shown at its own size, never resampled.
    QPixmap picture = pictures_(button_.picture(), scale.device());
    picture.setDevicePixelRatio(scale.ratio);
    setIcon(QIcon(picture));
    setIconSize(QSize(static_cast<int>(std::ceil(picture.width() / scale.ratio)),
                      static_cast<int>(std::ceil(picture.height() / scale.ratio))));
}

void ButtonView::sync() {
    syncCommon(this, button_);
    setEnabled(button_.enabled());
    const QString caption = QString::fromStdString(button_.caption());
    if (text() != caption) setText(caption);
}

void ButtonView::keyPressEvent(QKeyEvent* event) {
    // Enter presses a focused button as Space does; the style leaves it to dialogs' default button.
    const auto key = keyOf(*event);
    if (key == Key::Enter && !event->isAutoRepeat()) return click();
    QPushButton::keyPressEvent(event);
}

void ButtonView::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    paintFocusMark(*this);
}

void LineView::paintEvent(QPaintEvent*) {
    DevicePainter painter(this);
    painter.fillRect(device_, colours()(control_.colour()));
}

void ShapeView::paintEvent(QPaintEvent*) {
    DevicePainter painter(this);
    painter.fillRect(device_, colours()(control_.backColour()));
    drawBorder(painter, device_, scale_.pixels(1), colours()(control_.borderColour()));
}

PictureView::PictureView(Picture& picture, const ScreenColours& colours, Pictures pictures,
                         QWidget* parent, Dispatch dispatch, PressKey pressKey)
    : QWidget(parent),
      ControlView(colours),
      picture_(picture),
      pictures_(std::move(pictures)),
      dispatch_(std::move(dispatch)),
      pressKey_(std::move(pressKey)) {
    if (!picture.toolTip().empty()) setCursor(Qt::PointingHandCursor);
    trackFocus(*this);
    sync();
}

void PictureView::sync() {
    syncCommon(this, picture_);
}

void PictureView::place(const Scale& scale) {
    scale_ = scale;
    device_ = scale.box(picture_.rect());
    pixmap_ = pictures_(picture_.picture(), scale.device());
    setGeometry(scale.holding(device_));
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    DevicePainter painter(this);
    painter.setClipRect(device_);
    painter.drawPixmap(device_.topLeft(), pixmap_);  // at its own size
    paintFocusMarkOnDevice(painter, *this, device_);
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    const auto key = keyOf(*event);
    if (!key || !pressKey_(picture_, *key)) QWidget::keyPressEvent(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onBox(this, event->position(), device_, scale_.ratio))
        dispatch_([this] { picture_.click(); });
}

namespace {

// The read-only editor of the text box. It has a caret that the keys move, as a read-only
// document has: the arrows by letter and by line, Ctrl with them by word and by paragraph, the page
// keys by page, Home and End to the ends of a line and with Ctrl to the ends of the text, so that a
// screen reader reads what the caret comes to. The text scrolls to follow it. The focus mark lies
// in the margin, off the text, and stays on the edges while the text scrolls.
class TextEditor final : public QPlainTextEdit {
public:
    explicit TextEditor(QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    }

protected:
    // The mark lies over the frame and the document's margin around the text, painted on the
    // editor for the frame and on the text's own area for the rest.
    QRect markArea() const { return QRect(0, 0, viewport()->geometry().right() + 1, height()); }
    bool event(QEvent* event) override {
        const bool done = QPlainTextEdit::event(event);
        if (event->type() == QEvent::Paint) {
            QPainter painter(this);
            paintFocusMark(painter, *this, markArea());
        }
        return done;
    }
    void paintEvent(QPaintEvent* event) override {
        QPlainTextEdit::paintEvent(event);
        QPainter painter(viewport());
        paintFocusMark(painter, *this, markArea().translated(-viewport()->pos()));
    }
    void scrollContentsBy(int dx, int dy) override {
        QPlainTextEdit::scrollContentsBy(dx, dy);
        if (hasFocus()) viewport()->update();  // a scroll moves the pixels, the mark among them
    }
};

}  // namespace

TextBoxView::TextBoxView(TextBox& box, const ScreenColours& colours, QWidget* parent)
    : QWidget(parent), ControlView(colours), box_(box), longestLine_(longestLine(box.text())) {
    sync();
}

void TextBoxView::place(const Scale& scale) {
    scale_ = scale;
    setGeometry(scale.nearest(scale.box(box_.rect())));
    if (!editor_) return;
    // The editor fills the box at every zoom and in and out of the projector, open or closed.
    editor_->setGeometry(rect());
    fitEditor();
}

void TextBoxView::sync() {
    syncCommon(this, box_);
    setGeometry(scale_.nearest(scale_.box(box_.rect())));
    if (!box_.visible()) return;
    if (!editor_) {
        // The editor is made when the panel first opens: at start-up the box is hidden, and
        // making it would cost the first frame a tenth of its time.
        editor_ = new TextEditor(this);
        trackFocus(*editor_);
        editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A right click opens the window's menu, not the toolkit's own, on the text and its bar.
        for (QWidget* part : {static_cast<QWidget*>(editor_), editor_->viewport(),
                              static_cast<QWidget*>(editor_->verticalScrollBar())})
            part->setContextMenuPolicy(Qt::NoContextMenu);
        editorTheme_ = editor_->palette();
        colourEditor();
        fitEditor();
        // The editor takes the box's place in the keyboard order, then its focus.
        QWidget::setTabOrder(this, editor_);
        setFocusProxy(editor_);
        editor_->show();
    }
    editor_->setGeometry(rect());
    if (editor_->accessibleName() != accessibleName())  // the editor is what takes the focus
        editor_->setAccessibleName(accessibleName());
    QString text = QString::fromStdString(box_.text());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text != editor_->toPlainText()) editor_->setPlainText(text);
    if (textSets_ != box_.textSets()) {  // each assignment shows the text from its start
        textSets_ = box_.textSets();
        editor_->moveCursor(QTextCursor::Start);
        editor_->verticalScrollBar()->setValue(0);
    }
}

void TextBoxView::coloursChanged() {
    if (editor_) colourEditor();
}

void TextBoxView::colourEditor() {
    // The style's colours of the text box, the text in the box's own colour, all as the window's
    // filter shows them.
    QPalette pal = colours().palette(editorTheme_);
    pal.setColor(QPalette::Text, colours()(box_.foreColour()));
    editor_->setPalette(pal);
}

void TextBoxView::fitEditor() {
    // Its scroll bar grows with the zoom, as the window's own bars do.
    QScrollBar* bar = editor_->verticalScrollBar();
    if (bar->style() != shortBarStyle()) bar->setStyle(shortBarStyle());
    bar->setProperty(ShortBarStyle::kZoomProperty, scale_.zoom);
    bar->updateGeometry();
    // The text keeps a pixel of the design clear of the focus mark's two rings, which lie over the
    // frame and the margin.
    const int ring = focusRingPixels(scale_.zoom);
    setFocusRing(*editor_, ring);
    const int margin =
        std::max(0, static_cast<int>(std::ceil(2 * ring / scale_.ratio)) - editor_->frameWidth()) +
        std::max(1, static_cast<int>(scale_.zoom + 0.5));
    editor_->document()->setDocumentMargin(margin);
    // Keep the longest line of the box's own text whole: the face shrinks only if it must.
    const int room = width() - editor_->verticalScrollBar()->sizeHint().width() -
                     2 * editor_->frameWidth() - 2 * margin - 1;  // 1: the cursor
    const Font& font = box_.font();
    editor_->setFont(toQFont(
        font, fitLine(textMeasure(), longestLine_, font, fontPixels(font, scale_.zoom), room)));
}

}  // namespace forms::qt
