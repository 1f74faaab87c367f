#include "forms/qt/widgets.h"

#include <optional>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>

#include "forms/pixels.h"
#include "forms/qt/colours.h"
#include "forms/qt/focus_mark.h"
#include "forms/qt/fonts.h"

namespace forms::qt {
namespace {

QRect pixelRect(const Rect& rect) {
    const PixelRect p = toPixels(rect);
    return {p.x, p.y, p.width, p.height};
}

void syncCommon(QWidget* widget, const Control& control) {
    widget->setVisible(control.visible());
    widget->setToolTip(QString::fromStdString(control.toolTip()));
    widget->setAccessibleDescription(QString::fromStdString(control.toolTip()));
    // Setting a new name announces it to a screen reader (Qt raises NameChanged).
    widget->setAccessibleName(QString::fromStdString(control.spoken()));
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
        if (metric == PM_ScrollBarSliderMin) return 7;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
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

ScrollBarView::ScrollBarView(ScrollBar& bar, QWidget* parent, Dispatch dispatch)
    : QScrollBar(Qt::Horizontal, parent), bar_(bar), dispatch_(std::move(dispatch)) {
    setGeometry(pixelRect(bar.rect()));
    setRange(bar.minimum(), bar.maximum());
    setSingleStep(ScrollBar::step);
    setPageStep(ScrollBar::step);  // a click in the trough moves one step too
    setTracking(false);            // the value arrives once the thumb is let go
    setFocusPolicy(Qt::StrongFocus);
    setStyle(shortBarStyle());
    trackFocus(*this);
    connect(this, &QScrollBar::valueChanged, this,
            [this](int value) { dispatch_([this, value] { bar_.release(value); }); });
    sync();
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
    // The style draws no focus mark on a scroll bar; the keyboard user must see which bar moves.
    QPainter painter(this);
    paintFocusMark(painter, *this);
}

void ScrollBarView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            dispatch_([this] { bar_.stepBy(-1); });
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            dispatch_([this] { bar_.stepBy(+1); });
            return;
        default:
            QScrollBar::keyPressEvent(event);
    }
}

LabelView::LabelView(Label& label, QWidget* parent, Dispatch dispatch)
    : QWidget(parent),
      label_(label),
      dispatch_(std::move(dispatch)),
      base_(toQFont(label.font())),
      fit_{base_} {
    setGeometry(pixelRect(label.rect()));
    setMouseTracking(true);  // the swatches react to the mouse passing over them
    trackFocus(*this);
    sync();
}

void LabelView::sync() {
    syncCommon(this, label_);
    fontFits_ = false;
    update();
}

void LabelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), toQColor(label_.backColour(), pal));
    if (label_.border() == Border::Single) {
        painter.setPen(toQColor(system_colour::windowText, pal));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!label_.caption().empty()) {
        const QString caption = QString::fromStdString(label_.caption());
        if (!fontFits_) {  // measured when painted, so start-up loads no font it does not show
            fit_ = fittedCaption(base_, caption, width() - 1);
            fontFits_ = true;
        }
        painter.setFont(fit_.font);
        painter.setPen(toQColor(label_.foreColour(), pal));
        painter.translate(1, 0);
        painter.scale(fit_.squeeze, 1);
        painter.drawText(QRectF(0, 0, (width() - 1) / fit_.squeeze, height()),
                         Qt::AlignLeft | Qt::AlignTop, caption);
    }
    // Inside the border, so that a focused swatch still shows whether it is the selected one.
    paintFocusMark(painter, *this, rect().adjusted(1, 1, -1, -1));
}

void LabelView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void LabelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && label_.onClick)
        dispatch_([this] { label_.onClick(); });
}

void LabelView::mouseMoveEvent(QMouseEvent*) {
    if (label_.onMouseMove) dispatch_([this] { label_.onMouseMove(); });
}

void LabelView::keyPressEvent(QKeyEvent* event) {
    const auto key = keyOf(*event);
    if (!key || !label_.onKey) return QWidget::keyPressEvent(event);
    dispatch_([this, key] { label_.onKey(*key); });
}

ButtonView::ButtonView(Button& button, const QPixmap& picture, QWidget* parent, Dispatch dispatch)
    : QPushButton(parent), button_(button) {
    setGeometry(pixelRect(button.rect()));
    setIcon(QIcon(picture));
    setIconSize(picture.size());
    setFocusPolicy(Qt::StrongFocus);
    trackFocus(*this);
    connect(this, &QPushButton::clicked, this,
            [this, dispatch = std::move(dispatch)] { dispatch([this] { button_.click(); }); });
    sync();
}

void ButtonView::sync() {
    syncCommon(this, button_);
    setEnabled(button_.enabled());
}

void ButtonView::keyPressEvent(QKeyEvent* event) {
    // Enter presses a focused button as Space does; the style leaves it to dialogs' default button.
    const auto key = keyOf(*event);
    if (key == Key::Enter && !event->isAutoRepeat()) return click();
    QPushButton::keyPressEvent(event);
}

void ButtonView::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    paintFocusMark(painter, *this);
}

LineView::LineView(Line& line, QWidget* parent) : QWidget(parent), line_(line) {
    const int margin = (line.pixelWidth() + 1) / 2;
    const QPoint from(toPixels(line.from().x), toPixels(line.from().y));
    const QPoint to(toPixels(line.to().x), toPixels(line.to().y));
    const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    sync();
}

void LineView::sync() {
    syncCommon(this, line_);
    update();
}

void LineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(toQColor(line_.colour(), palette()), line_.pixelWidth());
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from_, to_);
}

ShapeView::ShapeView(Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
    setGeometry(pixelRect(shape.rect()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    sync();
}

void ShapeView::sync() {
    syncCommon(this, shape_);
    update();
}

void ShapeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(shape_.backColour(), palette()));
    painter.setPen(toQColor(shape_.borderColour(), palette()));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PictureView::PictureView(Picture& picture, const QPixmap& pixmap, QWidget* parent,
                         Dispatch dispatch)
    : QWidget(parent), picture_(picture), pixmap_(pixmap), dispatch_(std::move(dispatch)) {
    setGeometry(pixelRect(picture.rect()));
    if (!picture.toolTip().empty()) setCursor(Qt::PointingHandCursor);
    trackFocus(*this);
    sync();
}

void PictureView::sync() {
    syncCommon(this, picture_);
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);  // at its own size
    paintFocusMark(painter, *this);
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    // A picture that takes the focus is pressed like a button.
    const auto key = keyOf(*event);
    if (key != Key::Space && key != Key::Enter) return QWidget::keyPressEvent(event);
    dispatch_([this] { picture_.click(); });
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        dispatch_([this] { picture_.click(); });
}

namespace {

// The read-only editor of the text box. The keys that move through a text scroll it, and the focus
// mark stays on the edges of the text while it scrolls.
class TextEditor final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const auto action = [&]() -> std::optional<QAbstractSlider::SliderAction> {
            switch (event->key()) {
                case Qt::Key_PageUp:
                    return QAbstractSlider::SliderPageStepSub;
                case Qt::Key_PageDown:
                    return QAbstractSlider::SliderPageStepAdd;
                case Qt::Key_Up:
                    return QAbstractSlider::SliderSingleStepSub;
                case Qt::Key_Down:
                    return QAbstractSlider::SliderSingleStepAdd;
                case Qt::Key_Home:
                    return QAbstractSlider::SliderToMinimum;
                case Qt::Key_End:
                    return QAbstractSlider::SliderToMaximum;
                default:
                    return std::nullopt;
            }
        }();
        if (!action || (event->modifiers() & ~Qt::KeypadModifier))
            return QPlainTextEdit::keyPressEvent(event);
        verticalScrollBar()->triggerAction(*action);
    }
    void paintEvent(QPaintEvent* event) override {
        QPlainTextEdit::paintEvent(event);
        QPainter painter(viewport());
        paintFocusMark(painter, *this, viewport()->rect());
    }
    void scrollContentsBy(int dx, int dy) override {
        QPlainTextEdit::scrollContentsBy(dx, dy);
        if (hasFocus()) viewport()->update();  // a scroll moves the pixels, the mark among them
    }
};

}  // namespace

TextBoxView::TextBoxView(TextBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    for (const QString& line :
         QString::fromStdString(box.text()).split(QLatin1String("\r\n"), Qt::SkipEmptyParts))
        if (line.size() > longestLine_.size()) longestLine_ = line;
    sync();
}

void TextBoxView::sync() {
    syncCommon(this, box_);
    setGeometry(pixelRect(box_.rect()));
    if (!box_.visible()) return;
    if (!editor_) {
        // The editor is made when the panel first opens: at start-up the box is hidden, and
        // making it would cost the first frame a tenth of its time.
        editor_ = new TextEditor(this);
        trackFocus(*editor_);
        editor_->setReadOnly(true);
        editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QPalette pal = editor_->palette();
        pal.setColor(QPalette::Text, toQColor(box_.foreColour(), pal));
        editor_->setPalette(pal);
        constexpr int kMargin = 2;
        editor_->document()->setDocumentMargin(kMargin);
        // Keep the longest line of the box's own text whole: the face shrinks only if it must.
        const int room = width() - editor_->verticalScrollBar()->sizeHint().width() -
                         2 * editor_->frameWidth() - 2 * kMargin - 1;  // 1: the cursor
        editor_->setFont(shrunkToFit(toQFont(box_.font()), longestLine_, room));
        // The editor takes the box's place in the keyboard order, then its focus.
        QWidget::setTabOrder(this, editor_);
        setFocusProxy(editor_);
        editor_->show();
    }
    editor_->setGeometry(rect());
    editor_->setAccessibleName(accessibleName());  // the editor is what takes the focus
    QString text = QString::fromStdString(box_.text());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text != editor_->toPlainText()) editor_->setPlainText(text);
    if (textSets_ != box_.textSets()) {  // each assignment shows the text from its start
        textSets_ = box_.textSets();
        editor_->moveCursor(QTextCursor::Start);
        editor_->verticalScrollBar()->setValue(0);
    }
}

}  // namespace forms::qt
