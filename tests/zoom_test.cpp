// The zoom steps the desktop and the page share, and a fit to a screen.
#include "forms/zoom.h"

#include <gtest/gtest.h>

#include "forms/focus_mark.h"

namespace {

// Direction +1 goes up, -1 down and 0 back to 100 %. At either end the zoom comes back as it was:
// 0.8 stepped down stays 0.8 and is not raised to 1.
TEST(Zoom, StepsGoToTheNextStepEvenFromASizeBetweenSteps) {
    struct Row {
        const char* name;
        double zoom;
        int direction;
        double next;
    };
    const Row rows[] = {
        {"up from 100 %", 1, +1, 1.25},
        {"down from 150 %", 1.5, -1, 1.25},
        {"up from a fitted 187 %", 1.87, +1, 2},
        {"down from a fitted 187 %", 1.87, -1, 1.5},
        {"up from a fitted 80 %", 0.8, +1, 1},
        {"nothing below 100 % to step down to", 0.8, -1, 0.8},
        {"nothing below the first step", 1, -1, 1},
        {"nothing above the last", 4, +1, 4},
        {"back to 100 %", 2.5, 0, 1},
    };
    // Exact comparison holds here because steps such as 1.25 and 1.5 have exact binary values, and
    // 0.8 must come back unchanged.
    for (const Row& row : rows)
        EXPECT_EQ(forms::stepZoom(row.zoom, row.direction), row.next) << row.name;
}

// The fit is the smaller of the two quotients: 734 / 367 is 2 and 1000 / 397 about 2.52, so 2.
TEST(Zoom, AFitKeepsTheShapeAndTheSideThatRunsOutFirstDecides) {
    EXPECT_EQ(forms::fittingZoom(734, 1000, 367, 397), 2) << "the width decides";
    EXPECT_EQ(forms::fittingZoom(1000, 397 * 1.5, 367, 397), 1.5) << "the height decides";
    EXPECT_EQ(forms::fittingZoom(0, 500, 367, 397), 0) << "no room";
    // Negative room counts as none, so the result is 0 and not a negative zoom.
    EXPECT_EQ(forms::fittingZoom(-10, 500, 367, 397), 0);
}

// A ring is 2 pixels at 100 % and is rounded to whole pixels: at 1.25 it is 2.5, drawn as 3, and
// at 0.8 it is 1.6, drawn as 2.
TEST(Zoom, TheFocusMarksRingsGrowWithTheZoomOnWholeDevicePixels) {
    struct Row {
        double zoom;
        int ring;
    };
    for (const Row& row : {Row{1, 2}, Row{1.25, 3}, Row{1.5, 3}, Row{2, 4}, Row{4, 8}, Row{0.8, 2}})
        EXPECT_EQ(forms::focusRingPixels(row.zoom), row.ring) << row.zoom;
}

}  // namespace
