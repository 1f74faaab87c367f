// The Qt binding paints every pixel of the window through the view, on the offscreen platform:
// the seen colour, a swatch, the surface, the pictures and what the style draws, each as the
// view's eye sees it; the colours the program keeps stay the true ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>

#include "forms/qt/window_view.h"
#include "model/srgb.h"
#include "model/vision.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

using model::Vision;

// The window with an orange saved colour, the lights at 0, 128, 255 and some cyan ink.
struct Painted : testing_support::ShownWindow {
    // The red bar is left at 0, so the seen colour is 0, 128, 255, which is the 0x0080FF the tests
    // look for. The text given to the base holds the saved colours, one line for each.
    Painted() : ShownWindow(" 255, 128, 0\r\n") {
        view.dispatch([this] {
            form.HScroll2.setValue(128);
            form.HScroll3.setValue(255);
            form.HScroll4.setValue(60);
        });
    }
    // Pending events run first, so that a change just dispatched has reached the widgets before
    // the window is drawn into the picture.
    QImage shot() {
        QCoreApplication::processEvents();
        return view.grab().toImage();
    }
    void choose(Vision vision) {
        view.dispatch([&] { form.setVision(vision); });
    }
};

// The mask drops the alpha byte, so 0xFF0080FF compares equal to a plain 0x0080FF.
QRgb rgb(QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// The colour goes through the same model the program uses. The tests therefore check that the
// window paints through the view, not that the simulation's own numbers are right.
QRgb expected(Vision vision, QRgb colour) {
    const model::Rgb shown = model::simulate(
        vision, {static_cast<std::uint8_t>(qRed(colour)), static_cast<std::uint8_t>(qGreen(colour)),
                 static_cast<std::uint8_t>(qBlue(colour))});
    return qRgb(shown.r, shown.g, shown.b) & 0xFFFFFF;
}

TEST(WindowColours, EachViewPaintsEveryPartOfTheWindowAsItsEyeSeesIt) {
    struct Spot {
        const char* what;
        int x, y;     // in the window's pixels at 100 %
        QRgb colour;  // as the normal view paints it
    };
    const Spot spots[] = {
        {"seen colour", 324, 78, 0x0080FF},
        {"saved swatch", 61, 150, 0xFF8000},
        {"empty swatch, the theme's button face", 85, 150, 0xEFEFEF},
        {"window background", 200, 10, 0xC0C0C0},
        {"green light's label", 32, 87, 0x00FF00},
        {"cyan ink in its tube", 195, 290, 0x00FFFF},
        {"the mixture in the bucket", 250, 290, 0x00FFFF},
        {"eye picture", 228, 52, 0xF5DEB3},
    };
    // A new window for each view makes each picture start from the same state, with nothing left
    // over from the view before.
    for (const Vision vision : model::visions) {
        Painted p;
        p.choose(vision);
        QImage image = p.shot();
        for (const Spot& s : spots)
            EXPECT_EQ(rgb(image, s.x, s.y), expected(vision, s.colour))
                << model::texts(vision).word << ": " << s.what;
    }
}

TEST(WindowColours, WhatTheStyleDrawsGoesThroughTheViewAndTheNormalViewBringsItBack) {
    Painted p;
    QWidget* bar = p.view.widgetOf(p.form.HScroll1);
    // The red bar stands at 0, so its thumb is at the left end, and a point 12 pixels right of the
    // centre falls on the bare trough.
    const QPoint trough = bar->geometry().center() + QPoint(12, 0);
    QImage before = p.shot();
    // The trough's colour belongs to the style, so it is read from the normal view's picture
    // instead of being written here as a number.
    const QRgb own = rgb(before, trough.x(), trough.y());
    p.choose(Vision::tritanopia);
    QImage tritan = p.shot();
    EXPECT_EQ(rgb(tritan, trough.x(), trough.y()), expected(Vision::tritanopia, own))
        << "the bar's trough, from the style's palette";
    p.choose(Vision::normal);
    // Whole pictures are compared, so a single pixel left in the other view's colours fails the
    // test.
    EXPECT_EQ(p.shot(), before) << "every pixel as it was";
}

TEST(WindowColours, TheNoteShowsWhichViewIsOn) {
    Painted p;
    QWidget* note = p.view.widgetOf(p.form.Label19);
    EXPECT_FALSE(note->isVisible());
    p.choose(Vision::acromatopsia);
    ASSERT_TRUE(note->isVisible());
    // The note covers x from 2 to 105 and y from 2 to 17. The point 100, 12 read below is thus
    // inside it, and 2, 10 is on its left edge.
    EXPECT_EQ(note->geometry(), QRect(2, 2, 104, 16));
    QImage image = p.shot();
    EXPECT_EQ(rgb(image, 100, 12), expected(Vision::acromatopsia, 0xFFFFE1)) << "its yellow";
    EXPECT_EQ(rgb(image, 2, 10), 0x000000u) << "its border";
    EXPECT_EQ(note->accessibleName(), QStringLiteral("Vista, acromatopsia"));
}

TEST(WindowColours, TheBarsTheFilesAndTheWordsKeepTheTrueColours) {
    Painted p;
    p.choose(Vision::deuteranopia);
    p.view.dispatch([&] { p.form.Command3.click(); });  // the seen colour saved
    // The new line holds 0, 128, 255, the colour as mixed, although the view was on when it was
    // saved.
    EXPECT_EQ(p.files.files["colora"], " 255, 128, 0\r\n 0, 128, 255\r\n");
    EXPECT_EQ(static_cast<QScrollBar*>(p.view.widgetOf(p.form.HScroll3))->value(), 255);
    EXPECT_EQ(p.view.widgetOf(p.form.Shape2)->accessibleName(),
              QStringLiteral("Color visto, azul, rojo 0, verde 128, azul 255"));
    // What the eye sees is told in the tool tip alone. The name keeps the true colour and the
    // description stays empty.
    EXPECT_EQ(p.view.widgetOf(p.form.Shape2)->accessibleDescription(), QString());
    EXPECT_EQ(p.view.widgetOf(p.form.Shape2)->toolTip(),
              QStringLiteral("azul, con deuteranopía se ve como azul"));
    // The swatches count from 0 in the array and from 1 in the name, so the colour just saved, at
    // index 1, is read out as number 2.
    EXPECT_EQ(p.view.widgetOf(p.form.Label7[1])->accessibleName(),
              QStringLiteral("Color guardado 2, azul, rojo 0, verde 128, azul 255"));
}

}  // namespace
