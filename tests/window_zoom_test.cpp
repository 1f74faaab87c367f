// The zoom and the projector mode of the Qt binding, on the offscreen platform's 800 x 800 screen:
// the same fixed layout drawn bigger, which the mouse and the keys use as at 100 %.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QApplication>
#include <QTest>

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
