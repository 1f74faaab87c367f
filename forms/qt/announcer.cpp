#include "forms/qt/announcer.h"

namespace forms::qt {

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);  // a screen reader passes over what has no size
    for (auto& notification : notifications_) {
        notification = new Notification(this);
        notification->setAttribute(Qt::WA_TransparentForMouseEvents);
        notification->setGeometry(0, 0, 1, 1);
        notification->hide();
    }
}

void Announcer::present(const QString& text) {
    if (text.isEmpty()) return;
    Notification* notification = notifications_[next_];
    next_ = (next_ + 1) % notifications_.size();
    // Shown again, it raises the event that Orca reads; its name is set first, while hidden.
    notification->hide();
    notification->setAccessibleName(text);
    notification->show();
    last_ = text;
}

}  // namespace forms::qt
