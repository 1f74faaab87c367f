// The pictures compiled into the program are the drawings in assets/, pixel for pixel: the XPM the
// window shows and the PNG the desktop and the bare benchmark window show come from one script, and
// a picture regenerated in one form only would show two different drawings.
#include <gtest/gtest.h>

#include <string>

#include <QImage>
#include <QString>

#include "app/pictures.h"

namespace {

struct Case {
    const char* name;
    int width, height;
};

constexpr Case kPictures[] = {
    {"command1", 25, 19}, {"command2", 25, 19}, {"command3", 25, 19}, {"command4", 25, 19},
    {"command5", 25, 12}, {"command6", 25, 12}, {"eye", 62, 62},      {"close", 17, 23},
    {"icon16", 16, 16},   {"icon32", 32, 32},
};

TEST(Pictures, AreTheDrawingsOfTheAssetsFolderPixelForPixel) {
    for (const Case& c : kPictures) {
        SCOPED_TRACE(c.name);
        const QImage shown = app::picture(c.name).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn =
            QImage(QStringLiteral(VELMO_SOURCE_DIR "/assets/%1.png").arg(QLatin1String(c.name)))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(shown.size(), QSize(c.width, c.height));
        EXPECT_EQ(shown, drawn);
    }
}

TEST(Pictures, AtEveryScaleAreAsBigAsTheDevicesPixelsOfTheirOwnSize) {
    for (const Case& c : kPictures)
        for (const double scale : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale));
            const QSize wanted(static_cast<int>(c.width * scale + 0.5),
                               static_cast<int>(c.height * scale + 0.5));
            EXPECT_EQ(app::picture(c.name, scale).size(), wanted);
        }
}

// A picture blown up from its own size has every 2 x 2 block of one colour; one drawn again for
// the device's pixels has its curves and slants finer than that.
TEST(Pictures, AtTwiceTheSizeAreDrawnAgainNotBlownUp) {
    for (const char* name : {"eye", "close", "command6", "icon32"}) {
        SCOPED_TRACE(name);
        const QImage twice = app::picture(name, 2).toImage();
        int finer = 0;
        for (int y = 0; y + 1 < twice.height(); y += 2)
            for (int x = 0; x + 1 < twice.width(); x += 2) {
                const QRgb p = twice.pixel(x, y);
                if (twice.pixel(x + 1, y) != p || twice.pixel(x, y + 1) != p ||
                    twice.pixel(x + 1, y + 1) != p)
                    ++finer;
            }
        EXPECT_GT(finer, twice.width() / 2) << "blocks finer than a pixel of the design";
    }
}

TEST(Pictures, AnUnknownNameIsAnEmptyPicture) {
    EXPECT_TRUE(app::picture("command7").isNull());
    EXPECT_TRUE(app::picture("").isNull());
}

}  // namespace
