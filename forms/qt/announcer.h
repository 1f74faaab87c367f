#pragma once

#include <array>

#include <QString>
#include <QWidget>

namespace forms::qt {

// Presents the window's announcements to a screen reader. Qt 6.4 has no announcement event, a
// changed name reaches the accessibility bus without its text, and Orca speaks name changes of
// the focused control only; what Orca does speak unasked is a notification that shows. So this is
// a status bar holding notifications: each announcement shows one with the text as its name, and
// Orca reads it after what it is saying, without a role name, as it reads a status bar's
// notifications. Nothing of it is drawn.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget* window);

    void present(const QString& text);
    // The text shown last, for tests.
    const QString& last() const { return last_; }

    // The notifications that it shows in turn, so that Orca reads one while the next one is
    // filled.
    class Notification final : public QWidget {
    public:
        using QWidget::QWidget;
    };

private:
    std::array<Notification*, 2> notifications_{};
    std::size_t next_ = 0;
    QString last_;
};

}  // namespace forms::qt
