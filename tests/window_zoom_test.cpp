// The zoom and the projector mode of the Qt binding, on the offscreen platform's 800 x 800 screen:
// the same fixed layout drawn bigger, which the mouse and the keys use as at 100 %.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "forms/qt/widgets.h"
#include "forms/qt/window_view.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

using Shown = testing_support::ShownWindow;

int at(double twips, double scale) {
    return static_cast<int>(std::floor(twips * scale / 15 + 0.5));
}

// A click at the middle of a swatch as it is drawn now, sent where Qt finds a widget under it.
void clickSwatch(Shown& s, int index) {
    const auto* view = dynamic_cast<forms::qt::ControlView*>(s.view.widgetOf(s.form.Label7[index]));
    const QPointF device = QRectF(view->deviceRect()).center();
    const QPoint logical = (device / s.view.devicePixelRatioF()).toPoint();
    QWidget* under = s.view.childAt(logical);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&s.view, logical));
}

void key(QKeyCombination combination) {
    QTest::keyClick(QApplication::focusWidget(), combination.key(),
                    combination.keyboardModifiers());
}

TEST(WindowZoom, TheKeysStepThroughTheZoomsThatFitTheScreenAndBack) {
    Shown s(" 10, 20, 30\r\n 40, 50, 60\r\n 70, 80, 90\r\n");
    std::vector<double> told;
    s.view.onZoomChanged = [&](double zoom) { told.push_back(zoom); };
    struct Step {
        QKeyCombination key;
        double zoom;
        QSize size;
    };
    // 250 % (918 x 993) would not fit the screen: the zoom stays at 200 %.
    const Step steps[] = {
        {Qt::CTRL | Qt::Key_Plus, 1.25, {459, 496}}, {Qt::CTRL | Qt::Key_Equal, 1.5, {551, 596}},
        {Qt::CTRL | Qt::Key_Plus, 2, {734, 794}},    {Qt::CTRL | Qt::Key_Plus, 2, {734, 794}},
        {Qt::CTRL | Qt::Key_Minus, 1.5, {551, 596}}, {Qt::CTRL | Qt::Key_0, 1, {367, 397}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.zoom);
        key(step.key);
        EXPECT_EQ(s.view.zoom(), step.zoom);
        EXPECT_EQ(s.view.size(), step.size);
        // The program still sees its own window: the layout does not change.
        EXPECT_EQ(s.form.window.outerWidth(), 5625);
        EXPECT_EQ(s.form.window.outerHeight(), 6465);
    }
    EXPECT_EQ(told, (std::vector<double>{1.25, 1.5, 2, 1.5, 1}));
}

TEST(WindowZoom, AtAZoomEveryControlIsDrawnWhereItsTwipsFallAndAClickFindsItsSwatch) {
    Shown s(" 10, 20, 30\r\n 40, 50, 60\r\n 70, 80, 90\r\n");
    EXPECT_EQ(s.view.setZoom(1.5), 1.5);
    const double scale = 1.5 * s.view.devicePixelRatioF();
    for (forms::Control* control : s.form.allControls()) {
        if (control->kind() == forms::Kind::Line || control == &s.form.Text1) continue;
        const auto* view = dynamic_cast<forms::qt::ControlView*>(s.view.widgetOf(*control));
        const forms::Rect r = control->rect();
        const QRect expected(
            QPoint(at(r.left, scale), at(r.top, scale)),
            QPoint(at(r.left + r.width, scale) - 1, at(r.top + r.height, scale) - 1));
        EXPECT_EQ(view->deviceRect(), expected) << control->name();
    }
    clickSwatch(s, 2);
    EXPECT_EQ(s.form.HScroll1.value(), 70);
    EXPECT_EQ(s.form.Label7[2].border(), forms::Border::None) << "the clicked swatch is selected";
    EXPECT_EQ(s.form.Label7[1].border(), forms::Border::Single);
}

TEST(WindowZoom, AZoomThatDoesNotFitIsTheLargestThatDoes) {
    Shown s;
    ASSERT_EQ(s.view.screen()->availableGeometry().size(), QSize(800, 800));
    EXPECT_EQ(s.view.setZoom(4), 2);
    EXPECT_LE(s.view.frameGeometry().height(), s.view.screen()->availableGeometry().height());
}

TEST(WindowZoom, TheProjectorFitsTheWholeFormToTheScreenCentredAndEscapeLeavesIt) {
    Shown s(" 10, 20, 30\r\n 40, 50, 60\r\n");
    key(Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.view.projector());
    EXPECT_TRUE(s.view.isFullScreen());
    const QSize screen = s.view.screen()->geometry().size() * s.view.devicePixelRatioF();
    const QSize device = s.view.size() * s.view.devicePixelRatioF();
    EXPECT_EQ(device, screen);
    // 800 / 367 is more than 800 / 397: the form is as tall as the screen, centred across it.
    const forms::qt::Scale& scale = s.view.scale();
    EXPECT_DOUBLE_EQ(scale.zoom, 800.0 / 397);
    const int width = at(5505, scale.device()), height = at(5955, scale.device());
    EXPECT_EQ(height, screen.height());
    EXPECT_EQ(scale.origin, QPoint((screen.width() - width) / 2, 0));
    const QImage shot = s.view.grab().toImage();
    EXPECT_EQ(shot.pixel(2, screen.height() / 2) & 0xFFFFFF, 0xC0C0C0u) << "the window's grey";
    clickSwatch(s, 1);
    EXPECT_EQ(s.form.HScroll1.value(), 40);
    EXPECT_EQ(s.form.Label7[1].border(), forms::Border::None);
    EXPECT_EQ(s.form.window.outerWidth(), 5625) << "the program still sees its own window";

    key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.view.projector());
    EXPECT_EQ(s.view.size(), QSize(367, 397));
    key(Qt::Key_Escape);  // does nothing outside the projector
    EXPECT_EQ(s.view.size(), QSize(367, 397));
}

// Where a control's box falls at a scale, in the window's device pixels.
QRect expectedBox(const forms::Rect& r, const forms::qt::Scale& scale) {
    const double k = scale.device();
    return QRect(QPoint(at(r.left, k), at(r.top, k)),
                 QPoint(at(r.left + r.width, k) - 1, at(r.top + r.height, k) - 1))
        .translated(scale.origin);
}

// The information panel fills its box at every zoom step, in and out of the projector, whether it
// was open or closed when the zoom changed: the text box and its editor where the box falls, the
// editor's scroll bar inside the window, the theory text in whole lines.
TEST(WindowZoom, TheInformationPanelFollowsEveryZoomAndTheProjector) {
    for (const bool openFirst : {true, false}) {
        SCOPED_TRACE(openFirst ? "opened at 100 %" : "opened after each zoom");
        Shown s;
        auto open = [&] { s.view.dispatch([&] { s.form.Command1_Click(); }); };
        auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            QCoreApplication::processEvents();
            QWidget* box = s.view.widgetOf(s.form.Text1);
            auto* editor = box->findChild<QPlainTextEdit*>();
            ASSERT_NE(editor, nullptr);
            const double ratio = s.view.devicePixelRatioF();
            const QRect device = expectedBox(s.form.Text1.rect(), s.view.scale());
            const QRect logical(
                QPoint(static_cast<int>(std::floor(device.left() / ratio + 0.5)),
                       static_cast<int>(std::floor(device.top() / ratio + 0.5))),
                QPoint(static_cast<int>(std::floor((device.right() + 1) / ratio + 0.5)) - 1,
                       static_cast<int>(std::floor((device.bottom() + 1) / ratio + 0.5)) - 1));
            EXPECT_EQ(box->geometry(), logical);
            EXPECT_EQ(editor->geometry(), box->rect()) << "the editor fills the box";
            const QRect bar(editor->verticalScrollBar()->mapTo(&s.view, QPoint(0, 0)),
                            editor->verticalScrollBar()->size());
            EXPECT_TRUE(s.view.rect().contains(bar)) << "the scroll bar inside the window";
            const int room = editor->viewport()->width() - 2 * editor->document()->documentMargin();
            for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
                ASSERT_LE(QFontMetrics(editor->font()).horizontalAdvance(b.text()), room)
                    << "wrapped: " << b.text().toStdString();
            EXPECT_GE(editor->font().pixelSize(), static_cast<int>(15 * s.view.scale().zoom) - 2)
                << "the face stays near its size";
        };
        if (openFirst) open();
        for (const QKeyCombination k : {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Plus,
                                        Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Minus}) {
            key(k);
            if (!openFirst) open();
            check("after a zoom key");
        }
        key(Qt::Key_F11);
        check("in the projector");
        key(Qt::Key_F11);
        check("out of the projector");
        key(Qt::CTRL | Qt::Key_0);
        check("back at 100 %");
    }
}

// Escape leaves the projector first; outside it, it closes the information panel, as the close
// picture does, and the focus goes back where it was.
TEST(WindowZoom, EscapeLeavesTheProjectorThenClosesThePanel) {
    Shown s;
    QWidget* information = s.view.widgetOf(s.form.Command1);
    information->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    ASSERT_TRUE(s.form.Text1.visible());
    key(Qt::Key_F11);
    QCoreApplication::processEvents();
    key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.view.projector());
    EXPECT_TRUE(s.form.Text1.visible()) << "the first Escape is the projector's";
    key(Qt::Key_Escape);
    EXPECT_FALSE(s.form.Text1.visible());
    EXPECT_FALSE(s.form.Image3.visible());
    EXPECT_TRUE(s.form.Command3.visible());
    EXPECT_EQ(QApplication::focusWidget(), information);
    key(Qt::Key_Escape);  // nothing left to close
    EXPECT_FALSE(s.form.Text1.visible());
    EXPECT_TRUE(s.view.isVisible());
}

// Ctrl + plus past the largest zoom that fits does nothing to the window, and says why in the
// window's note, beside the focused control.
TEST(WindowZoom, PastTheLargestZoomThatFitsTheNoteSaysSo) {
    Shown s;
    s.view.widgetOf(s.form.HScroll2)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(s.view.setZoom(2), 2);
    EXPECT_FALSE(s.view.note().isVisible());
    key(Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(s.view.zoom(), 2);
    ASSERT_TRUE(s.view.note().isVisible());
    EXPECT_EQ(s.view.note().text().toStdString(),
              "la ventana ya está al 200 %, el mayor tamaño que cabe en la pantalla; F11 la pone a "
              "pantalla completa");
    const QRect bar = s.view.widgetOf(s.form.HScroll2)->geometry();
    EXPECT_LE(std::abs(s.view.note().geometry().top() - bar.bottom()), 10) << "beside the bar";
}

// A note shown before the window is drawn bigger or smaller stays beside its control: left where
// it was, it lay over another control, or outside a window grown smaller.
TEST(WindowZoom, ANoteFollowsItsControlThroughTheZoomsAndTheProjector) {
    Shown s(" 1, 2, 3\r\n");
    s.files.failWrites = true;
    s.view.dispatch([&] { s.form.Command3.click(); });
    const forms::qt::Note& note = s.view.note();
    ASSERT_TRUE(note.isVisible());
    const QWidget& button = *s.view.widgetOf(s.form.Command3);
    const auto besideTheButton = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(note.isVisible());
        EXPECT_EQ(note.pos(), button.geometry().bottomLeft() + QPoint(0, 1 + 3)) << "3 below it";
        EXPECT_TRUE(s.view.rect().contains(note.geometry()));
    };
    besideTheButton("at 100 %");
    s.view.setZoom(2);
    besideTheButton("at 200 %");
    s.view.setZoom(1.25);
    besideTheButton("at 125 %");
    key(Qt::Key_F11);
    QCoreApplication::processEvents();
    ASSERT_TRUE(s.view.projector());
    besideTheButton("in the projector");
    key(Qt::Key_F11);
    QCoreApplication::processEvents();
    besideTheButton("out of the projector");
}

// The challenges' note on the teacher's file goes with the panel: placed again beside a control
// no longer shown, it would stand over the form.
TEST(WindowZoom, ANoteGoesWhenThePanelOfItsControlCloses) {
    Shown s;
    s.files.files["retos"] = "tintas\r\n 255, 255, 255\r\n 0, 255, 0\r\n";
    s.view.dispatch([&] { s.form.retos.open(); });
    ASSERT_TRUE(s.view.note().isVisible());
    s.view.dispatch([&] { s.form.retos.Image4.click(); });
    EXPECT_FALSE(s.view.note().isVisible());
}

TEST(WindowZoom, ThePanelBesideTheFormWidensTheWindowAtTheZoomAndLeavesTheFormAsItWas) {
    Shown s;
    EXPECT_EQ(s.view.setZoom(1.5), 1.5);
    EXPECT_EQ(s.view.setZoom(1), 1);
    const QImage alone = s.view.grab().toImage();
    s.view.dispatch([&] { s.form.retos.open(); });
    EXPECT_EQ(s.view.size(), QSize(607, 397)) << "240 pixels more on the right";
    EXPECT_EQ(s.view.grab().toImage().copy(0, 0, 367, 397), alone) << "the form does not change";

    // 150 % would be 911 pixels wide, more than the screen: the largest zoom that fits.
    EXPECT_EQ(s.view.setZoom(1.5), 1.25);
    EXPECT_EQ(s.view.size(), QSize(759, 496));
    const double scale = 1.25 * s.view.devicePixelRatioF();
    for (forms::Control* control : s.form.retos.controls()) {
        if (control->kind() == forms::Kind::Line || control->kind() == forms::Kind::TextBox)
            continue;
        const auto* view = dynamic_cast<forms::qt::ControlView*>(s.view.widgetOf(*control));
        const forms::Rect r = control->rect();
        const QRect expected(
            QPoint(at(r.left, scale), at(r.top, scale)),
            QPoint(at(r.left + r.width, scale) - 1, at(r.top + r.height, scale) - 1));
        EXPECT_EQ(view->deviceRect(), expected) << control->name();
    }
    s.view.dispatch([&] { s.form.retos.Image4.click(); });
    EXPECT_EQ(s.view.zoom(), 1.5) << "closed, the user's zoom fits again";
    EXPECT_EQ(s.view.size(), QSize(551, 596));
    EXPECT_EQ(s.form.window.outerWidth(), 5625) << "the program sees its own form throughout";
}

TEST(WindowZoom, TheProjectorFitsTheFormAndThePanelBesideIt) {
    Shown s;
    s.view.dispatch([&] { s.form.retos.open(); });
    key(Qt::Key_F11);
    QCoreApplication::processEvents();
    const forms::qt::Scale& scale = s.view.scale();
    EXPECT_DOUBLE_EQ(scale.zoom, 800.0 / 607) << "the form and the panel are as wide as the screen";
    EXPECT_EQ(scale.origin.x(), 0);
    s.view.dispatch([&] { s.form.retos.Image4.click(); });
    EXPECT_DOUBLE_EQ(s.view.scale().zoom, 800.0 / 397) << "the form alone, as tall as the screen";
    key(Qt::Key_Escape);
}

}  // namespace
