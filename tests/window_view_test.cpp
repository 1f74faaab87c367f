// The Qt binding, on the offscreen platform.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "forms/qt/window_view.h"
#include "support/memory_files.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

using Shown = testing_support::ShownWindow;

// Minimise stays while maximise is gone, and the first Tab stop already has the focus without any
// key or click.
TEST(WindowView, HasNoMaximiseButtonAndStartsWithTheFocusOnTheRedBar) {
    Shown s;
    EXPECT_FALSE(s.view.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(s.view.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(s.view.windowTitle(), QStringLiteral("Mezcla de colores Velmo"));
    QCoreApplication::processEvents();  // the icon comes once the first frame is painted
    EXPECT_EQ(s.view.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    EXPECT_EQ(QApplication::focusWidget(), s.view.widgetOf(s.form.HScroll1));
}

TEST(WindowView, ArrowKeysStepTheFocusedBarAndRunItsChange) {
    Shown s;
    QWidget* bar = s.view.widgetOf(s.form.HScroll1);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(s.form.HScroll1.value(), 1);
    // Two steps right and one left make 1, and the form, its caption and the Qt bar must agree on
    // it.
    EXPECT_EQ(s.form.Label1.caption(), "1");
    EXPECT_EQ(static_cast<QScrollBar*>(bar)->value(), 1);
}

TEST(WindowView, DraggingRaisesNoChangeUntilTheThumbIsLetGo) {
    Shown s;
    auto* bar = static_cast<QScrollBar*>(s.view.widgetOf(s.form.HScroll4));
    // The drag is played through the slider's own state, down, moved, up, so the test needs no
    // pixel position for the thumb.
    bar->setSliderDown(true);
    bar->setSliderPosition(40);
    EXPECT_EQ(s.form.HScroll4.value(), 0) << "no change while dragging";
    bar->setSliderDown(false);
    EXPECT_EQ(s.form.HScroll4.value(), 40);
    // The caption is 100 and not 40, as this ink is the only one that is not at 0.
    EXPECT_EQ(s.form.Label4.caption(), "100");
}

TEST(WindowView, AnInkChangeRepaintsOnlyTheTubesTheBucketAndTheHeadings) {
    Shown s;
    s.view.dispatch([&] { s.form.HScroll4.setValue(50); });
    // The bounding box encloses all the damaged pieces, so if it fits in the area below, each
    // piece does. The area runs from x 140 to 289 and from y 150 to 309.
    const QRect damage = s.view.lastDamage().boundingRect();
    EXPECT_FALSE(damage.isEmpty());
    EXPECT_TRUE(QRect(140, 150, 150, 160).contains(damage)) << "within the tubes and the bucket";
}

TEST(WindowView, TheTextBoxIsReadOnlyAndFollowsThePanel) {
    Shown s;
    QWidget* panel = s.view.widgetOf(s.form.Text1);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(s.view.widgetOf(s.form.Command2), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(3, 7, 360, 346));
    auto* box = panel->findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isReadOnly());
    // The editor fills its panel exactly, so the two can be taken as one area in the checks that
    // follow.
    EXPECT_EQ(box->geometry(), panel->rect());
    EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("'Os doy")));
    // It lies over the bars and the swatches, under the buttons that stand in front of it.
    EXPECT_EQ(panel->childAt(panel->mapFrom(&s.view, QPoint(50, 55))), box->viewport());
    EXPECT_EQ(s.view.childAt(64, 372), s.view.widgetOf(s.form.Command1));
}

TEST(WindowView, ADarkDesktopThemeGivesWayToALightPaletteForTheLightGreyWindow) {
    // The palette belongs to the whole application, so it is kept here and put back below.
    // Otherwise the dark one would reach the tests that run afterwards.
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Button, QColor(40, 40, 40));
    QApplication::setPalette(dark);
    {
        // The inner block destroys this window before the desktop's palette returns, so it lives
        // under the dark palette alone.
        Shown s;
        // Lightness runs from 0 to 255 and the white set above has 255, so a value under 100 shows
        // that the window did not inherit it.
        EXPECT_LT(s.view.palette().color(QPalette::ButtonText).lightness(), 100)
            << "the headings stay dark on the light grey";
    }
    QApplication::setPalette(desktop);
    Shown plain;
    EXPECT_EQ(plain.view.palette().color(QPalette::Button), desktop.color(QPalette::Button))
        << "a light desktop palette is kept as it is";
}

// The window with its error stream in a file of its own, to read what it wrote there.
struct Telling {
    // The order of the members matters: the form is built on the files, and the view on the form's
    // window and the error stream, so each must be declared after what it uses.
    testing_support::MemoryFiles files;
    ui::Form1 form{files, '.'};
    std::FILE* errors = std::tmpfile();
    forms::qt::WindowView view{form.window, app::picture, errors};

    explicit Telling(std::string colora) {
        // The saved colours are put in place before the window is shown, so that its palette has
        // them when the test begins to click.
        files.files["colora"] = std::move(colora);
        view.show();
        QCoreApplication::processEvents();
    }
    // A copy would hold the same stream, and both destructors would close it.
    Telling(const Telling&) = delete;
    Telling& operator=(const Telling&) = delete;
    ~Telling() { std::fclose(errors); }

    void click(const forms::Control& control) {
        QTest::mouseClick(view.widgetOf(control), Qt::LeftButton);
    }
    // Returns all that was written since the window was made, not just the latest message.
    // Rewinding is needed between writing and reading the same stream, and reading up to the end
    // leaves it where the next message is appended.
    std::string written() {
        std::string text;
        std::rewind(errors);
        // The character is kept in an int so that the end mark differs from each possible byte,
        // including those of accented letters.
        for (int c; (c = std::fgetc(errors)) != EOF;) text += static_cast<char>(c);
        return text;
    }
};

TEST(WindowView, ARefusalIsToldBesideItsButtonAndOnStandardError) {
    struct Row {
        const char* name;
        bool deleting;
        // A value of -1 means that this edge is not checked. The window is 367 wide, so a note
        // kept 2 from the right edge ends at 365.
        int noteLeft, noteRight;  // pixels; the note keeps 2 from the window's edges
    };
    const Row rows[] = {
        {"save, the note below the button at its left", false, 16, -1},
        {"delete, the note below the button, pushed in from the right edge", true, -1, 365},
    };
    const std::string reason = "no se puede guardar «colora»: Input/output error";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Telling t(" 1, 2, 3\r\n");
        EXPECT_FALSE(t.view.note().isVisible());
        // A swatch has to be chosen before the delete button can be pressed. This is done while
        // writing still works, so the refusal comes from the button alone.
        if (row.deleting) t.click(t.form.Label7[0]);
        t.files.failWrites = true;
        t.click(row.deleting ? t.form.Command4 : t.form.Command3);

        // The stream gets the program's name and a line end around the reason, while the note
        // shows the bare reason.
        EXPECT_EQ(t.written(), "velmo: " + reason + "\n");
        const forms::qt::Note& note = t.view.note();
        ASSERT_TRUE(note.isVisible());
        EXPECT_EQ(note.text().toStdString(), reason);
        // With 168 as the last row of the buttons, rows 169 to 171 stay free and the note starts
        // at 172.
        EXPECT_EQ(note.y(), 172) << "3 below the buttons, whose bottom is at 168";
        if (row.noteLeft >= 0) {
            EXPECT_EQ(note.x(), row.noteLeft);
        }
        if (row.noteRight >= 0) {
            // The sum is one past the note's last pixel, so 365 leaves columns 365 and 366 free.
            EXPECT_EQ(note.x() + note.width(), row.noteRight);
        }
        EXPECT_TRUE(t.view.rect().contains(note.geometry()));
        // childAt gives the topmost child at a point, so getting the note itself shows that no
        // control covers it.
        EXPECT_EQ(t.view.childAt(note.geometry().center()), &note) << "over every control";

        // A new try at the same button takes the old note away; this one works and says nothing.
        t.files.failWrites = false;
        if (row.deleting) t.click(t.form.Label7[0]);
        t.click(row.deleting ? t.form.Command4 : t.form.Command3);
        EXPECT_FALSE(note.isVisible());
        // The stream is read from its start again, so the same single line means that the second
        // try added nothing.
        EXPECT_EQ(t.written(), "velmo: " + reason + "\n");
    }
}

TEST(WindowView, WhatConcernsNoButtonGoesToStandardErrorOnly) {
    // The saved colours exist, though empty, so the missing examples are the one thing there is to
    // tell.
    Telling t("");  // no colorpre: the built-in examples stand in
    t.click(t.form.Command5);
    EXPECT_EQ(t.written(),
              "velmo: no se puede leer «colorpre»: No such file or directory; se usan los "
              "ejemplos incorporados\n");
    EXPECT_FALSE(t.view.note().isVisible());
}

// Asked again before each key instead of being kept, because a key may have moved the focus.
QWidget* focused() {
    return QApplication::focusWidget();
}

TEST(WindowView, TabVisitsTheBarsTheButtonsThatCanBePressedThenThePaletteOnce) {
    Shown s;
    // The red bar has the focus at the start, so it comes last here and closes the round. The
    // whole palette is a single stop, its first swatch.
    const std::vector<const forms::Control*> order = {
        &s.form.HScroll2, &s.form.HScroll3,  &s.form.HScroll4, &s.form.HScroll5,
        &s.form.HScroll6, &s.form.Command1,  &s.form.Command2, &s.form.Command3,
        &s.form.Command5, &s.form.Label7[0], &s.form.HScroll1};  // Command4 and 6 are disabled
    for (const forms::Control* next : order) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), s.view.widgetOf(*next)) << "expected " << next->name();
    }
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), s.view.widgetOf(s.form.Label7[0])) << "back from the red bar";
}

TEST(WindowView, TabGoesOnFromThePaletteToTheChallengesAndRoundToTheRedBar) {
    Shown s;
    auto& retos = s.form.retos;
    s.view.dispatch([&] { retos.open(); });
    // Presses Tab once for each control of the list, starting from wherever the focus is, so the
    // caller places the focus first.
    auto expectTabs = [&](std::vector<const forms::Control*> order, const char* when) {
        for (const forms::Control* next : order) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            const QWidget* at = focused();
            // The focus may be on a child of the control's widget, as with the editor inside a
            // text panel, and this counts as being at the control.
            EXPECT_TRUE(at == s.view.widgetOf(*next) || s.view.widgetOf(*next)->isAncestorOf(at))
                << when << ": expected " << next->name() << ", at "
                << at->accessibleName().toStdString();
        }
    };
    // Starting at the palette skips the bars and buttons, whose order the test before covers.
    s.view.widgetOf(s.form.Label7[0])->setFocus(Qt::TabFocusReason);
    // The summary is hidden while a challenge is on.
    expectTabs({&retos.Command7, &retos.Command8, &retos.Image4, &s.form.HScroll1}, "playing");
    s.view.widgetOf(retos.Command8)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(retos.Text2.visible());
    EXPECT_TRUE(s.view.widgetOf(retos.Text2)->isAncestorOf(focused()))
        << "Terminar, done with, hands the focus to the summary";
    // With the challenge over, its two buttons are no longer stops: from the summary Tab goes to
    // the close picture and then round to the red bar.
    expectTabs({&retos.Image4, &s.form.HScroll1}, "at the summary");
    s.view.widgetOf(retos.Image4)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_FALSE(retos.isOpen());
    EXPECT_EQ(focused(), s.view.widgetOf(s.form.HScroll1)) << "the close picture hands it on";
}

TEST(WindowView, EnterAndSpacePressTheFocusedButton) {
    // Return and the keypad's Enter are different keys in Qt, so both are tried. Each needs a new
    // window, because the button disables itself once pressed.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Shown s;
        s.view.widgetOf(s.form.Command5)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), key);
        EXPECT_TRUE(s.form.Command6.enabled()) << "the examples are shown, key " << key;
        EXPECT_EQ(focused(), s.view.widgetOf(s.form.Command6))
            << "a button that disables itself hands the focus on in the keyboard order";
    }
}

TEST(WindowView, TheArrowsMoveOverTheSwatchesAndEnterLoadsOne) {
    Shown s(" 10, 20, 30\r\n 200, 0, 0\r\n");
    // Going back from the red bar reaches the palette at its first swatch, and the arrow then
    // moves to the second.
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QTest::keyClick(focused(), Qt::Key_Right);
    EXPECT_EQ(focused(), s.view.widgetOf(s.form.Label7[1]));
    EXPECT_EQ(s.form.HScroll1.value(), 0) << "moving loads nothing";
    QTest::keyClick(focused(), Qt::Key_Return);
    // The second saved colour is 200, 0, 0, so 200 on the red bar shows that the focused swatch
    // was loaded and not the first one, which has 10.
    EXPECT_EQ(s.form.HScroll1.value(), 200);
    EXPECT_EQ(s.form.Label7[1].border(), forms::Border::None);
    EXPECT_TRUE(s.form.Command4.enabled());
    QTest::mouseClick(s.view.widgetOf(s.form.Label7[0]), Qt::LeftButton);
    EXPECT_EQ(s.form.HScroll1.value(), 10);
    // The click loaded the first swatch, yet the keyboard's place remains on the second, so the
    // loaded swatch and the focused one can differ.
    EXPECT_EQ(focused(), s.view.widgetOf(s.form.Label7[1])) << "a click moves no focus";
}

TEST(WindowView, WhatThePanelCoversTakesNoKeysAndTheFocusComesBack) {
    Shown s;
    QWidget* info = s.view.widgetOf(s.form.Command1);
    info->setFocus(Qt::TabFocusReason);
    QTest::keyClick(info, Qt::Key_Return);
    ASSERT_TRUE(s.form.Text1.visible());
    // Twelve Tabs are more than the stops allowed here, so the focus goes all the way round and
    // would meet a covered control if one still took it.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QWidget* at = focused();
        EXPECT_TRUE(at == info || at == s.view.widgetOf(s.form.Command2) ||
                    at == s.view.widgetOf(s.form.Image3) ||
                    s.view.widgetOf(s.form.Text1)->isAncestorOf(at))
            << "Tab reached " << at->accessibleName().toStdString();
        // End would send a bar to its far end, so a bar wrongly reached shows up in the values
        // checked after the loop.
        QTest::keyClick(at, Qt::Key_End);
    }
    for (const forms::ScrollBar* bar : {&s.form.HScroll1, &s.form.HScroll2, &s.form.HScroll3,
                                        &s.form.HScroll4, &s.form.HScroll5, &s.form.HScroll6})
        EXPECT_EQ(bar->value(), 0) << bar->name();
    // Closing from the picture instead of the button makes the last check count: the focus must
    // return to the button that opened the panel, not stay where the key was pressed.
    s.view.widgetOf(s.form.Image3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_FALSE(s.form.Text1.visible());
    EXPECT_EQ(focused(), info) << "back where it was when the panel opened";
}

TEST(WindowView, TheTheoryTextShowsWholeLinesInItsOwnSizeAndItsCaretMovesByKeys) {
    Shown s;
    QTest::mouseClick(s.view.widgetOf(s.form.Command1), Qt::LeftButton);
    auto* box = s.view.widgetOf(s.form.Text1)->findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    // At 96 dots per inch, 11.25 points are 11.25 × 96 / 72 = 15 pixels.
    EXPECT_EQ(box->font().pixelSize(), 15) << "Courier New 11.25 pt";
    // The document keeps a margin at each side, so the room for a line is the viewport's width
    // less two margins.
    const int room = box->viewport()->width() - 2 * box->document()->documentMargin();
    // Each block is one line of the text as written. If its width in the editor's font fits the
    // room, it need not be broken over two rows.
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(b.text()), room)
            << "wrapped: " << b.text().toStdString();
    // A read-only document's keys move its caret, which a screen reader follows: by line, by
    // word, by page, to the ends of a line and of the text; the text scrolls after it.
    QScrollBar* bar = box->verticalScrollBar();
    box->setFocus(Qt::TabFocusReason);
    // textCursor gives a copy that does not follow later keys, so the caret is fetched anew for
    // each check.
    auto caret = [&] { return box->textCursor(); };
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    // Blocks count from 0, so two steps down from the top give 2.
    EXPECT_EQ(caret().blockNumber(), 2) << "the third line: \"1. Propiedades del color.\"";
    // "1. " takes three characters, so the word starts at position 3. The loop allows up to three
    // word steps, as the number and its full stop may be separate stops, and ends once the word is
    // reached.
    for (int i = 0; i < 3 && caret().positionInBlock() < 3; ++i)
        QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(caret().positionInBlock(), 3) << "by words, to \"Propiedades\"";
    QTest::keyClick(box, Qt::Key_End);
    // A block's length includes its line separator, so the place after the last visible character
    // is one less.
    EXPECT_EQ(caret().positionInBlock(), caret().block().length() - 1) << "the end of the line";
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(caret().positionInBlock(), 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    const int page = bar->value();
    EXPECT_GT(page, 0);
    EXPECT_GT(caret().blockNumber(), 10);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(caret().atEnd());
    // Both rectangles are in the viewport's coordinates, so the caret is on view without any
    // conversion.
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect())) << "scrolled to the caret";
    const QString text = box->toPlainText();
    // A letter would insert and Backspace would delete, so the two together cover both ways of
    // changing the text.
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText(), text) << "the keys move the caret, they never write";
    // The caret was left at the end of the text, so this opening has something to reset.
    QTest::mouseClick(s.view.widgetOf(s.form.Command1), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 0) << "each opening shows the text from the top";
    EXPECT_EQ(caret().position(), 0);
    // The caret is moved off the top first; otherwise position 0 could simply be left over from
    // the opening before.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::mouseClick(s.view.widgetOf(s.form.Command2), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(caret().position(), 0);
}

}  // namespace
