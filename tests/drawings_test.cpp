// Which drawing of a picture every binding shows at each scale.
#include "forms/drawings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(Drawings, AScaleIsShownFromItsOwnDrawingOrTheNextOneUp) {
    struct Row {
        double scale, drawn;
    };
    // A scale between two drawings takes the larger, so 1.25 uses 1.5 and 2.5 uses 3. Below the
    // smallest, 0.5 still gets drawing 1; above the largest, 5 has nothing further up and stays at
    // 4.
    const Row rows[] = {{0.5, 1}, {1, 1},   {1.25, 1.5}, {1.5, 1.5}, {1.75, 2},
                        {2, 2},   {2.5, 3}, {3, 3},      {4, 4},     {5, 4}};
    for (const Row& row : rows) EXPECT_EQ(forms::drawingFor(row.scale), row.drawn) << row.scale;
}

TEST(Drawings, EveryPictureHasEveryDrawingInTheAssetsFolder) {
    EXPECT_EQ(forms::drawingName("eye", 1), "eye");
    EXPECT_EQ(forms::drawingName("eye", 1.5), "eye_1.5x");
    EXPECT_EQ(forms::drawingName("eye", 2), "eye_2x");
    for (const char* picture : {"close", "command1", "command2", "command3", "command4", "command5",
                                "command6", "eye", "icon16", "icon32"})
        for (const double drawn : forms::kDrawnScales) {
            // The name carries the scale as a suffix except at 1, so a new entry in kDrawnScales
            // needs a file here for each picture listed.
            const std::string name = forms::drawingName(picture, drawn);
            EXPECT_TRUE(std::filesystem::exists(VELMO_SOURCE_DIR "/assets/" + name + ".xpm"))
                << name;
        }
}

TEST(Drawings, ADrawingShownAtAnotherScaleKeepsItsSizeInTheDesign) {
    struct Row {
        int side;
        double drawn, scale;
        int shown;
    };
    // The side shown is side * scale / drawn, rounded: 50 * 1.5 / 2 is 37.5 and gives 38, and 37 *
    // 1.25 / 1.5 is about 30.8 and gives 31.
    const Row rows[] = {{50, 2, 1.5, 38}, {37, 1.5, 1.25, 31}, {100, 4, 5, 125}, {25, 1, 1, 25}};
    for (const Row& row : rows)
        EXPECT_EQ(forms::shownSide(row.side, row.drawn, row.scale), row.shown)
            << row.side << " drawn at " << row.drawn << " shown at " << row.scale;
}

}  // namespace
