#include "forms/qt/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>

#include "forms/pixels.h"
#include "forms/qt/colours.h"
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
    if (!hasFocus()) return;
    // The style draws no focus mark on a scroll bar; the keyboard user must see which bar moves.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void ScrollBarView::focusInEvent(QFocusEvent* event) {
    QScrollBar::focusInEvent(event);
    update();
}

void ScrollBarView::focusOutEvent(QFocusEvent* event) {
    QScrollBar::focusOutEvent(event);
    update();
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

ButtonView::ButtonView(Button& button, const QPixmap& picture, QWidget* parent, Dispatch dispatch)
    : QPushButton(parent), button_(button) {
    setGeometry(pixelRect(button.rect()));
    setIcon(QIcon(picture));
    setIconSize(picture.size());
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this,
            [this, dispatch = std::move(dispatch)] { dispatch([this] { button_.click(); }); });
    sync();
}

void ButtonView::sync() {
    syncCommon(this, button_);
    setEnabled(button_.enabled());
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
    sync();
}

void PictureView::sync() {
    syncCommon(this, picture_);
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);  // at its own size
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRect(QPoint(0, 0), pixmap_.size()).adjusted(1, 1, -1, -1));
    }
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    // A picture that takes the focus is pressed like a button.
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            dispatch_([this] { picture_.click(); });
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        dispatch_([this] { picture_.click(); });
}

TextBoxView::TextBoxView(TextBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    sync();
}

void TextBoxView::sync() {
    syncCommon(this, box_);
    setGeometry(pixelRect(box_.rect()));
    if (!box_.visible()) return;
    if (!editor_) {
        // The editor is made when the panel first opens: at start-up the box is hidden, and
        // making it would cost the first frame a tenth of its time.
        editor_ = new QPlainTextEdit(this);
        editor_->setReadOnly(true);
        editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QPalette pal = editor_->palette();
        pal.setColor(QPalette::Text, toQColor(box_.foreColour(), pal));
        editor_->setPalette(pal);
        editor_->document()->setDocumentMargin(2);
        // Keep the box's 38 columns in view: shrink the face until a full line fits.
        const int columns = width() - editor_->verticalScrollBar()->sizeHint().width() -
                            2 * editor_->frameWidth() - 6;
        editor_->setFont(shrunkToFit(toQFont(box_.font()), QString(38, QLatin1Char('M')), columns));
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
}

}  // namespace forms::qt
