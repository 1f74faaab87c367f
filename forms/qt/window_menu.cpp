// The window's context menu on the desktop: the entries the program describes, shown as a Qt
// menu on a right click, the Menu key or Shift + F10.
#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "forms/menu.h"
#include "forms/qt/window_view.h"

namespace forms::qt {

namespace {

// Qt's menu takes Home and End only when it scrolls; a keyboard user expects them to reach the
// first and the last entry, as the page's menu does.
class WindowMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool home = event->key() == Qt::Key_Home, end = event->key() == Qt::Key_End;
        if ((home || end) && event->modifiers() == Qt::NoModifier) {
            QList<QAction*> entries = actions();
            if (end) std::reverse(entries.begin(), entries.end());
            for (QAction* entry : entries)
                if (!entry->isSeparator() && entry->isEnabled() && entry->isVisible()) {
                    setActiveAction(entry);
                    break;
                }
            return;
        }
        QMenu::keyPressEvent(event);
    }
};

}  // namespace

void WindowView::contextMenuEvent(QContextMenuEvent* event) {
    // The Menu key reaches the shortcut; what comes here is the pointer's, from any control
    // (the bars and the text box pass theirs on).
    showMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}

void WindowView::showMenu(const QPoint& at, bool fromKeyboard) {
    WindowMenu menu(this);
    QActionGroup* group = nullptr;
    const auto& items = window_.menu().items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        if (item.separatorBefore) menu.addSeparator();
        QAction* action = menu.addAction(QString::fromStdString(item.text));
        action->setData(static_cast<qulonglong>(i));
        if (!item.keys.empty()) {
            // Shown beside the entry and given to a screen reader as its keys; it acts only
            // inside the menu, where the window's own shortcuts do not reach.
            action->setShortcut(QKeySequence(QString::fromStdString(item.keys)));
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
        }
        if (item.mark != MenuItem::Mark::None) {
            action->setCheckable(true);
            action->setChecked(item.command == WindowCommand::FullScreen ? projector_
                                                                         : item.checked);
        }
        if (item.mark == MenuItem::Mark::Radio) {
            if (!group || item.separatorBefore) group = new QActionGroup(&menu);
            group->addAction(action);
        } else {
            group = nullptr;
        }
    }
    if (fromKeyboard && !menu.actions().isEmpty()) menu.setActiveAction(menu.actions().front());
    QAction* chosen = menu.exec(at);
    if (chosen) choose(static_cast<std::size_t>(chosen->data().toULongLong()));
}

void WindowView::choose(std::size_t index) {
    WindowCommand command = WindowCommand::None;
    dispatch([&] { command = window_.menu().choose(index); });
    switch (command) {
        case WindowCommand::None:
            break;
        case WindowCommand::ZoomIn:
            zoomIn();
            break;
        case WindowCommand::ZoomOut:
            zoomOut();
            break;
        case WindowCommand::ZoomReset:
            stepZoom(0);
            break;
        case WindowCommand::FullScreen:
            setProjector(!projector_);
            break;
    }
}

}  // namespace forms::qt
