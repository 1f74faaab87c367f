/*
 * Keeps one child label of the window for short messages and reuses it for each text. Showing it
 * records the target, watches that widget's events and starts a one-shot timer. The timer, a press
 * on the note, or a mouse or key press on the target hides it. Placement reads the target's
 * current geometry, so the target must be set first.
 */
#include "forms/qt/note.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QToolTip>

#include "forms/note_place.h"

namespace forms::qt {

Note::Note(QWidget* window) : QLabel(window) {
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(NotePlace::kPadding);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // An explicit hide keeps the note from appearing together with its parent window.
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(NotePlace::kShownMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void Note::showBeside(const QString& text, QWidget& target) {
    if (target_) target_->removeEventFilter(this);
    target_ = &target;
    target.installEventFilter(this);
    setText(text);
    place();
    raise();
    show();
    // Starting a running timer restarts it, so a new text gets the full time.
    timer_.start();
}

// The timer is left alone, so moving the note does not prolong it.
void Note::follow() {
    if (isHidden() || !target_) return;
    // A control no longer shown (its panel closed) has nothing beside it to speak of.
    if (target_->isHidden()) return hide();
    place();
}

void Note::place() {
    const QWidget& window = *parentWidget();
    const int edges = 2 * (frameWidth() + margin());
    const int widest = NotePlace::widest(window.width()) - edges;
    // The height of 65536 leaves the wrapped text room to grow; the width stays at least 1 even
    // when the edges use up the whole allowance.
    const QRect words = fontMetrics().boundingRect(QRect(0, 0, std::max(1, widest), 1 << 16),
                                                   Qt::TextWordWrap, text());
    // These coordinates are relative to the target's parent, which must therefore be the note's
    // own parent.
    const QRect c = target_->geometry();
    const PixelRect at =
        NotePlace::place({c.x(), c.y(), c.width(), c.height()}, words.width() + edges,
                         words.height() + edges, window.width(), window.height());
    setGeometry(at.x, at.y, at.width, at.height);
}

bool Note::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        hide();
    // The event is passed on, so the press that hides the note still reaches the target.
    return QLabel::eventFilter(watched, event);
}

void Note::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    hide();
}

}  // namespace forms::qt
