#include "forms/qt/note.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QToolTip>

namespace forms::qt {
namespace {

constexpr int kGap = 3;      // pixels between the control and the note
constexpr int kMargin = 2;   // pixels the note keeps from the window's edges
constexpr int kPadding = 3;  // pixels between the note's frame and its text

}  // namespace

Note::Note(QWidget* window) : QLabel(window) {
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(kPadding);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(kShownMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void Note::showBeside(const QString& text, QWidget& target) {
    if (target_) target_->removeEventFilter(this);
    target_ = &target;
    target.installEventFilter(this);

    const QWidget& window = *parentWidget();
    const int edges = 2 * (frameWidth() + margin());
    const int widest = std::max(1, window.width() - 2 * kMargin - edges);
    const QRect words =
        fontMetrics().boundingRect(QRect(0, 0, widest, 1 << 16), Qt::TextWordWrap, text);
    const QSize size(words.width() + edges, words.height() + edges);

    const QRect control = target.geometry();
    const int x = std::clamp(control.left(), kMargin, window.width() - kMargin - size.width());
    int y = control.bottom() + 1 + kGap;
    if (y + size.height() > window.height() - kMargin) y = control.top() - kGap - size.height();
    setText(text);
    setGeometry(QRect(QPoint(std::max(kMargin, x), std::max(kMargin, y)), size));
    raise();
    show();
    timer_.start();
}

bool Note::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        hide();
    return QLabel::eventFilter(watched, event);
}

void Note::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    hide();
}

}  // namespace forms::qt
