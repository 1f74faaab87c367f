// The one mapping of twips to device pixels, and the boxes every binding paints from it.
#include "forms/pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "forms/geometry.h"

namespace forms {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PixelRect; failed comparisons then show x, y, width and height.
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace forms

namespace {

using forms::PixelRect;

TEST(Pixels, LengthsOfTheDesignNeverVanishAndTwipsComeBackToTheNearest) {
    struct Row {
        double pixels, scale;
        int device;
    };
    // Lengths round to the nearest with halves upwards, so 2 at 1.25 is 2.5 and gives 3, while 0.2
    // at 1 would round to 0 and is held at 1.
    const Row rows[] = {{1, 1, 1}, {1, 1.25, 1}, {1, 1.5, 2}, {2, 1.25, 3},
                        {3, 2, 6}, {0.2, 1, 1},  {1, 0.5, 1}};
    for (const Row& row : rows)
        EXPECT_EQ(forms::designPixels(row.pixels, row.scale), row.device)
            << row.pixels << " at " << row.scale;
    // A pixel at scale 1 is 15 twips: 367 * 15 = 5505, and 459 / 1.25 * 15 = 5508.
    EXPECT_EQ(forms::toTwips(367, 1), 5505);
    EXPECT_EQ(forms::toTwips(459, 1.25), 5508);
    EXPECT_EQ(forms::toTwips(forms::toDevice(5955, 2), 2), 5955);
}

TEST(Pixels, ADrawnBoxCoversItsFarEdgesWhicheverCornerComesFirst) {
    struct Row {
        const char* name;
        double x1, y1, x2, y2, scale;
        PixelRect box;
    };
    // The far edge is itself a drawn line, so its thickness is added to the distance: 150 twips
    // are 10 pixels plus 1 at scale 1, and 15 plus 2 at 1.5.
    const Row rows[] = {
        {"a box at 1", 0, 0, 150, 150, 1, {0, 0, 11, 11}},
        {"its corners swapped", 150, 150, 0, 0, 1, {0, 0, 11, 11}},
        {"a line one pixel thick", 1500, 3600, 2100, 3600, 1, {100, 240, 41, 1}},
        {"at 1.5 the edge is two pixels", 0, 0, 150, 150, 1.5, {0, 0, 17, 17}},
        {"at 2", 15, 30, 150, 45, 2, {2, 4, 20, 4}},
        {"halves round upwards", 7.5, 22.5, 7.5, 22.5, 1, {1, 2, 1, 1}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(forms::boxBetween(row.x1, row.y1, row.x2, row.y2, row.scale), row.box)
            << row.name;
}

TEST(Pixels, ABorderLiesJustInsideItsBoxOnAllFourSides) {
    struct Row {
        const char* name;
        PixelRect box;
        int thickness;
        std::array<PixelRect, 4> sides;  // top, bottom, left, right
    };
    // Top and bottom span the full width and the sides the full height, so they overlap at the
    // corners. In the last row the thickness of 2 is cut to the box's width of 1.
    const Row rows[] = {
        {"one pixel",
         {10, 20, 30, 40},
         1,
         {{{10, 20, 30, 1}, {10, 59, 30, 1}, {10, 20, 1, 40}, {39, 20, 1, 40}}}},
        {"two pixels",
         {10, 20, 30, 40},
         2,
         {{{10, 20, 30, 2}, {10, 58, 30, 2}, {10, 20, 2, 40}, {38, 20, 2, 40}}}},
        {"a box thinner than the border is filled",
         {0, 0, 1, 5},
         2,
         {{{0, 0, 1, 1}, {0, 4, 1, 1}, {0, 0, 1, 5}, {0, 0, 1, 5}}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(forms::borderSides(row.box, row.thickness), row.sides) << row.name;
}

TEST(Pixels, ALineIsABandOfItsWidthCentredOnItFromItsFirstEndToItsLast) {
    struct Row {
        const char* name;
        forms::Point from, to;
        int width;
        double scale;
        PixelRect band;
    };
    // Half the width, rounded down, goes before the centre: 1125 twips are pixel 75, so a band
    // three wide starts at 74. Unlike a box, the length gains no extra pixel: 240 - 104 = 136. A
    // slanting line ignores its width here.
    const Row rows[] = {
        {"across, three wide", {1560, 1125}, {3600, 1125}, 3, 1, {104, 74, 136, 3}},
        {"across, drawn from its right end", {3600, 1125}, {1560, 1125}, 3, 1, {104, 74, 136, 3}},
        {"down, two wide", {2025, 3600}, {2025, 4680}, 2, 1, {134, 240, 2, 72}},
        {"down at 1.5: three wide", {2025, 3600}, {2025, 4680}, 2, 1.5, {202, 360, 3, 108}},
        {"across at 2", {1560, 1125}, {3600, 1125}, 3, 2, {208, 147, 272, 6}},
        {"slanting: the box between its ends", {0, 0}, {150, 300}, 1, 1, {0, 0, 10, 20}},
    };
    for (const Row& row : rows) {
        forms::Line line;
        // The colour is left at its default, since the expected bands hold only positions and
        // sizes.
        line.designEnds(row.from, row.to, row.width, forms::ColourWord{});
        EXPECT_EQ(forms::lineBand(line, row.scale), row.band) << row.name;
    }
}

}  // namespace
