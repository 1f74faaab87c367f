#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace forms::qt {

// A note beside a control, in the colours of a tool tip, that goes away by itself after a few
// seconds or at a click: how the window tells the user why an action was refused, without a box
// that must be closed.
class Note final : public QLabel {
public:
    explicit Note(QWidget* window);

    // Shows the text just below `target`, a widget of the same window, or above it when there is
    // no room below; a note already shown gives way to the new one. Pressing the target again goes
    // back to it, so a note never outlives the try that it speaks of.
    void showBeside(const QString& text, QWidget& target);
    // Places a note that is shown beside its control again, where the control now stands: after
    // a zoom step or the projector the controls are drawn elsewhere, and the note stays with them;
    // a note beside a control that is no longer shown goes.
    void follow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QTimer timer_;
    QPointer<QWidget> target_;
};

}  // namespace forms::qt
