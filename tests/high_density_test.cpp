// The window at the scale factor the environment sets (QT_SCALE_FACTOR 1 and 2 are both run):
// every control stays where its twips put it, and the drawing and the pictures stay sharp.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "app/pictures.h"
#include "forms/qt/window_view.h"
#include "support/shown_window.h"
#include "ui/form1.h"

namespace {

// The shown window grabbed into an image at the screen's resolution.
struct Rendered : testing_support::ShownWindow {
    QImage image;
    qreal scale = 1;
    Rendered() {
        const QPixmap grabbed = view.grab();
        scale = grabbed.devicePixelRatio();
        image = grabbed.toImage();
    }
    // The colour of the device pixel under the logical pixel (x, y).
    QRgb at(int x, int y) const {
        return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)) & 0xFFFFFF;
    }
};

TEST(HighDensity, TheWindowKeepsItsLayoutInLogicalPixels) {
    Rendered r;
    EXPECT_EQ(r.scale, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);
    EXPECT_EQ(r.image.size(), QSize(367, 397) * r.scale);
    struct Case {
        forms::Control* control;
        QRect place;
    };
    for (const Case& c :
         {Case{&r.form.HScroll1, {40, 48, 57, 20}}, Case{&r.form.Label7[21], {293, 157, 17, 12}},
          Case{&r.form.Image1, {224, 48, 62, 62}}, Case{&r.form.Command4, {321, 144, 25, 25}},
          Case{&r.form.Shape2, {312, 66, 25, 25}}})
        EXPECT_EQ(r.view.widgetOf(*c.control)->geometry(), c.place) << c.control->name();
}

TEST(HighDensity, TheSurfaceIsDrawnAtTheScreensResolution) {
    Rendered r;
    EXPECT_EQ(r.at(2, 2), 0xC0C0C0u) << "background";
    EXPECT_EQ(r.at(147, 267), 0x000000u) << "the magenta tube's left edge";
    EXPECT_EQ(r.at(253, 240), 0xFFFFFFu) << "the white bucket";
    // A one-pixel outline stays one device pixel thick: the pixel beside it is the bucket's white.
    const int edge = static_cast<int>(3350 / 15.0 * r.scale + 0.5);
    EXPECT_EQ(r.image.pixel(edge + 1, static_cast<int>(260 * r.scale)) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(HighDensity, PicturesAreScaledPixelForPixelWithoutBlur) {
    Rendered r;
    const QImage eye = app::picture("eye").toImage();
    const QPoint origin(224, 48);  // Image1 at 3360, 720 twips
    for (const QPoint p : {QPoint(5, 5), QPoint(10, 30), QPoint(31, 31), QPoint(50, 20)}) {
        const QRgb expected = eye.pixel(p) & 0xFFFFFF;
        for (int dy = 0; dy < r.scale; ++dy)
            for (int dx = 0; dx < r.scale; ++dx) {
                const QPoint device((origin.x() + p.x()) * r.scale + dx,
                                    (origin.y() + p.y()) * r.scale + dy);
                EXPECT_EQ(r.image.pixel(device) & 0xFFFFFF, expected) << p.x() << "," << p.y();
            }
    }
}

}  // namespace
