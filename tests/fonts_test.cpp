// Points to pixels, the one rule every binding sizes its faces by.
#include "forms/fonts.h"

#include <gtest/gtest.h>

namespace {

TEST(Fonts, PointsArePixelsAt96DotsPerInchThenScaled) {
    struct Row {
        double points, scale;
        int pixels;
    };
    const Row rows[] = {
        {8.25, 1, 11},    {8.25, 1.25, 14}, {8.25, 1.5, 17}, {8.25, 2, 22}, {11.25, 1, 15},
        {11.25, 1.5, 23}, {9.75, 1, 13},    {0, 1, 11},  // no size: the window font's
        {0.5, 0.5, 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(forms::fontPixels(forms::Font{"MS Sans Serif", row.points, false}, row.scale),
                  row.pixels)
            << row.points << " points at " << row.scale;
    EXPECT_EQ(forms::windowFont(), (forms::Font{"MS Sans Serif", 8.25, false}));
}

}  // namespace
