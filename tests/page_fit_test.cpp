// Where the page shows the window: fitted to the viewport with its text beside or below it, or at
// the zoom the user stepped to.
#include "forms/web/page_fit.h"

#include <gtest/gtest.h>

namespace {

// The page's own look: 20 pixels of margin and gap, a one-pixel frame and a 25-pixel title bar,
// its text at least 196 pixels wide beside the window, 150 high below it.
forms::web::PageRoom room(double width, double height, double sideHeight = 150) {
    return {width, height, 42, 67, 20, 196, sideHeight};
}

TEST(PageFit, TheWindowFillsTheViewportWithTheTextWhereItLeavesTheWindowLarger) {
    struct Row {
        const char* name;
        double width, height;
        double zoom;
        bool beside;
        double sideHeight = 150;
    };
    const Row rows[] = {
        // (900 - 67) / 397: the height decides, the text beside.
        {"a laptop, 1280 x 900", 1280, 900, 833.0 / 397, true},
        {"a tablet across, 1024 x 768", 1024, 768, 701.0 / 397, true},
        // (768 - 42) / 367 across, the text below.
        {"a tablet upright, 768 x 1024", 768, 1024, 726.0 / 367, false},
        {"a phone, 390 x 844", 390, 844, 348.0 / 367, false},
        // Its text, 700 high below it, cannot be kept in view beside it nor below it at a size
        // worth using: the window fills the width, the text is scrolled to.
        {"a phone with a long text", 390, 844, 348.0 / 367, false, 700},
        {"too small to use: the page scrolls", 150, 150, forms::web::kSmallestFit, false},
        {"a wall: the largest step", 4000, 3000, 4, true},
    };
    for (const Row& row : rows) {
        const auto placed =
            forms::web::placeWindow(room(row.width, row.height, row.sideHeight), 367, 397, 0);
        EXPECT_DOUBLE_EQ(placed.zoom, row.zoom) << row.name;
        EXPECT_EQ(placed.beside, row.beside) << row.name;
    }
}

TEST(PageFit, AZoomTheUserChoseStaysAndTheTextGoesBelowWhenBothDoNotFitAcross) {
    EXPECT_EQ(forms::web::placeWindow(room(1280, 900), 367, 397, 1.5),
              (forms::web::PagePlace{1.5, true}));
    EXPECT_EQ(forms::web::placeWindow(room(1280, 900), 367, 397, 3),
              (forms::web::PagePlace{3, false}))
        << "larger than the viewport: the page scrolls";
}

}  // namespace
