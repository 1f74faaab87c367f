// The window's context menu on the desktop, on the offscreen platform: opened by a right click
// anywhere on the window, the Menu key or Shift + F10, with the program's entries and marks,
// and doing what the chosen entry says.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "forms/qt/window_view.h"
#include "model/vision.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

using Shown = testing_support::ShownWindow;

// What the open menu showed: its entries as "text|shortcut|checkable|checked", and the entry
// that was current. `then` runs on the open menu, to choose or to close it.
struct Seen {
    // Stays false when no popup was up as the timer ran, which lets a test fail with a plain
    // expectation.
    bool opened = false;
    QStringList entries;
    // Stays empty when the menu has no current entry, as after a right click.
    QString current;
};

// The menu blocks open() in an event loop of its own, so the look at it is queued beforehand: the
// zero timer fires inside that loop, fills the result and lets `then` end the menu. The lambda
// refers to locals of this function, which are alive because open() has not returned yet.
Seen whileOpen(const std::function<void()>& open, const std::function<void(QMenu&)>& then) {
    Seen seen;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        seen.opened = true;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                seen.entries << "-";
                continue;
            }
            // The two marks share the last field, so a checked view reads "Visión normal||cx" and
            // a plain command with a shortcut "Ampliar|Ctrl++|". The shortcut is in Qt's portable
            // form, which does not change with the language of the desktop.
            seen.entries << a->text() + "|" + a->shortcut().toString() + "|" +
                                (a->isCheckable() ? "c" : "") + (a->isChecked() ? "x" : "");
        }
        if (menu->activeAction()) seen.current = menu->activeAction()->text();
        // This must close the menu, directly or by choosing an entry, or open() would not return.
        then(*menu);
    });
    open();
    return seen;
}

void closeMenu(QMenu& menu) {
    menu.close();
}

// Chooses the entry by its text, with the keyboard, as a user does.
std::function<void(QMenu&)> pick(const QString& text) {
    // The text is copied into the function, because it runs later, when the menu is open, and not
    // during this call.
    return [text](QMenu& menu) {
        for (QAction* a : menu.actions())
            if (a->text() == text) {
                // The entry is made current first, since Return acts on the current entry.
                // Choosing it also closes the menu.
                menu.setActiveAction(a);
                QTest::keyClick(&menu, Qt::Key_Return);
                return;
            }
        // Reached when no entry has that text. Closing lets the test go on and fail at its next
        // expectation instead of waiting in the open menu.
        menu.close();
    };
}

// The Menu key where the focus is; the offscreen desktop does not give the window back its
// activation when a menu closes, as a desktop does.
void menuKey(Shown& s, QKeyCombination keys = QKeyCombination(Qt::Key_Menu)) {
    QApplication::setActiveWindow(&s.view);
    // With no focused widget, the key goes to the window itself.
    QWidget* focused = s.view.focusWidget();
    // The combination is taken apart for the test call: Shift + F10 becomes the key F10 with the
    // Shift modifier.
    QTest::keyClick(focused ? focused : &s.view, keys.key(), keys.keyboardModifiers());
}

// Sends the context menu event straight to the widget, with the position both in its own and in
// screen coordinates. The call comes back only after the menu has closed, so it suits whileOpen.
void rightClick(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

TEST(WindowMenu, TheKeysOpenItOnItsFirstEntryWithTheProgramsEntriesAndMarks) {
    // Each key gets a new window, so the second round does not depend on what the first left
    // behind.
    for (const auto keys : {QKeyCombination(Qt::Key_Menu), Qt::SHIFT | Qt::Key_F10}) {
        Shown s;
        const Seen seen = whileOpen([&] { menuKey(s, keys); }, closeMenu);
        ASSERT_TRUE(seen.opened) << QKeySequence(keys).toString().toStdString();
        EXPECT_EQ(seen.current, QStringLiteral("Visión normal"));
        EXPECT_EQ(seen.entries,
                  (QStringList{"Visión normal||cx", "Protanopía||c", "Deuteranopía||c",
                               "Tritanopía||c", "Acromatopsia||c", "-", "Qué es la visión normal||",
                               "Qué es la protanopía||", "Qué es la deuteranopía||",
                               "Qué es la tritanopía||", "Qué es la acromatopsia||", "-",
                               "Ampliar|Ctrl++|", "Reducir|Ctrl+-|", "Tamaño normal|Ctrl+0|",
                               "Pantalla completa|F11|c", "-", "Retos||"}));
        // Checked after the menu has closed: opening and dismissing it must not move the focus
        // from the red bar, where a new window starts.
        EXPECT_EQ(s.view.focusWidget(), s.view.widgetOf(s.form.HScroll1))
            << "the focus stays where it was";
    }
}

TEST(WindowMenu, HomeAndEndReachTheFirstAndTheLastEntry) {
    Shown s;
    QString afterEnd, afterHome;
    const Seen seen = whileOpen([&] { menuKey(s, Qt::SHIFT | Qt::Key_F10); },
                                [&](QMenu& menu) {
                                    QTest::keyClick(&menu, Qt::Key_End);
                                    // Without a current entry the text stays empty, and the
                                    // comparison below fails instead of a null action being read.
                                    if (menu.activeAction()) afterEnd = menu.activeAction()->text();
                                    QTest::keyClick(&menu, Qt::Key_Home);
                                    if (menu.activeAction())
                                        afterHome = menu.activeAction()->text();
                                    menu.close();
                                });
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(afterEnd, QStringLiteral("Retos"));
    EXPECT_EQ(afterHome, QStringLiteral("Visión normal"));
}

TEST(WindowMenu, ARightClickOnAnyControlOpensTheWindowsMenuNotTheToolkitsOwn) {
    Shown s;
    // The text panel has to be open, because two of the widgets tried below are parts of its
    // editor. Qt gives an editor and a scroll bar context menus of their own, which must not
    // appear here.
    QTest::mouseClick(s.view.widgetOf(s.form.Command1), Qt::LeftButton);  // the text box shows
    auto* box = s.view.widgetOf(s.form.Text1)->findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    for (QWidget* widget :
         {s.view.widgetOf(s.form.Command2), s.view.widgetOf(s.form.Shape2), box->viewport(),
          static_cast<QWidget*>(box->verticalScrollBar()), static_cast<QWidget*>(&s.view)}) {
        const Seen seen = whileOpen([&] { rightClick(widget); }, closeMenu);
        EXPECT_TRUE(seen.opened) << widget->metaObject()->className();
        // Stops here on an empty list, since front() needs at least one entry.
        ASSERT_FALSE(seen.entries.isEmpty());
        EXPECT_EQ(seen.entries.front(), QStringLiteral("Visión normal||cx"));
        EXPECT_EQ(seen.current, QString()) << "from the pointer, no entry is current yet";
    }
    // The open text panel lies over the bars in the first window, so the bar is tried in another
    // one, where it is uncovered.
    Shown other;
    const Seen onBar =
        whileOpen([&] { rightClick(other.view.widgetOf(other.form.HScroll1)); }, closeMenu);
    ASSERT_FALSE(onBar.entries.isEmpty());
    EXPECT_EQ(onBar.entries.front(), QStringLiteral("Visión normal||cx")) << "on a bar";
}

TEST(WindowMenu, TheChosenEntryIsDone) {
    Shown s;
    whileOpen([&] { menuKey(s); }, pick("Protanopía"));
    EXPECT_EQ(s.form.vision(), model::Vision::protanopia);
    EXPECT_TRUE(s.view.widgetOf(s.form.Label19)->isVisible());
    const Seen marked = whileOpen([&] { menuKey(s); }, closeMenu);
    // The first two entries show that the mark has moved: the normal view lost its "x" and the
    // chosen one gained it.
    EXPECT_EQ(marked.entries.mid(0, 2), (QStringList{"Visión normal||c", "Protanopía||cx"}));

    whileOpen([&] { menuKey(s); }, pick("Qué es la tritanopía"));
    EXPECT_TRUE(s.view.widgetOf(s.form.Text1)->isVisible());
    // The count is in bytes: "Tritanopía" has ten letters, its í takes two bytes in UTF-8, and the
    // carriage return makes 12.
    EXPECT_EQ(s.form.Text1.text().substr(0, 12), "Tritanopía\r");

    whileOpen([&] { menuKey(s); }, pick("Ampliar"));
    EXPECT_EQ(s.view.zoom(), 1.25);
    // The zoom goes back to 1 before the full screen is tried, so the two do not mix.
    whileOpen([&] { menuKey(s); }, pick("Tamaño normal"));
    EXPECT_EQ(s.view.zoom(), 1);
    whileOpen([&] { menuKey(s); }, pick("Pantalla completa"));
    EXPECT_TRUE(s.view.projector());
    const Seen full = whileOpen([&] { menuKey(s); }, closeMenu);
    EXPECT_TRUE(full.entries.contains(QStringLiteral("Pantalla completa|F11|cx")));
    // The same entry switches the full screen off again; its mark, checked just above, tells which
    // way it will go.
    whileOpen([&] { menuKey(s); }, pick("Pantalla completa"));
    EXPECT_FALSE(s.view.projector());
}

// "Retos" opens the challenges beside the form, and a view shows them as that eye sees them too.
TEST(WindowMenu, RetosOpensTheChallengesWhichTheViewsShowAsTheFormIs) {
    Shown s;
    whileOpen([&] { menuKey(s); }, pick("Retos"));
    ASSERT_TRUE(s.form.retos.isOpen());
    // The form alone is 367 wide, so the challenges add 240 at its side.
    EXPECT_EQ(s.view.width(), 607);
    // The point is kept and read again under the other view, so both pictures are compared at the
    // same spot.
    const QPoint target = s.view.widgetOf(s.form.retos.Label11)->geometry().center();
    EXPECT_EQ(s.view.grab().toImage().pixel(target) & 0xFFFFFF, 0xFF0000u) << "red to get";
    whileOpen([&] { menuKey(s); }, pick("Protanopía"));
    EXPECT_EQ(s.view.grab().toImage().pixel(target) & 0xFFFFFF, 0x6D5F00u)
        << "red as an eye without red cones sees it";
    // Only the painting changes. The control must keep plain red, since that is the colour the
    // player has to match.
    EXPECT_EQ(s.form.retos.Label11.backColour(), forms::ColourWord::fromRgb(255, 0, 0))
        << "the colour to get stays the true one";
}

}  // namespace
