// The pictures compiled into the program are the drawings in assets/, pixel for pixel: the XPM the
// window shows and the PNG the desktop and the bare benchmark window show come from one script, and
// a picture regenerated in one form only would show two different drawings.
#include <gtest/gtest.h>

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

TEST(Pictures, AnUnknownNameIsAnEmptyPicture) {
    EXPECT_TRUE(app::picture("command7").isNull());
    EXPECT_TRUE(app::picture("").isNull());
}

}  // namespace
