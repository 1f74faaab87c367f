// Where a note goes beside the control it speaks of, in every binding.
#include "forms/note_place.h"

#include <gtest/gtest.h>

namespace {

using forms::NotePlace;
using forms::PixelRect;

// The rows give a gap of 3 and a margin of 2. Below: 144 + 25 + 3 = 172. Above, as 388 + 30 passes
// 397: 360 - 30 - 3 = 327. At the right edge: 367 - 120 - 2 = 245.
TEST(NotePlace, BelowTheControlAboveItWithoutRoomAndNeverPastTheEdges) {
    struct Row {
        const char* name;
        PixelRect control;
        int width, height;
        int x, y;
    };
    // A window of 367 x 397 pixels.
    const Row rows[] = {
        {"just below, at its left edge", {16, 144, 25, 25}, 120, 30, 16, 172},
        {"above, with no room below", {48, 360, 33, 25}, 120, 30, 48, 327},
        {"kept off the right edge", {321, 144, 25, 25}, 120, 30, 245, 172},
        {"kept off the left and top edges", {0, 0, 10, 10}, 120, 390, 2, 2},
        {"wider than the window: at the margin", {100, 100, 10, 10}, 400, 30, 2, 113},
    };
    for (const Row& row : rows) {
        const PixelRect at = NotePlace::place(row.control, row.width, row.height, 367, 397);
        EXPECT_EQ(at.x, row.x) << row.name;
        EXPECT_EQ(at.y, row.y) << row.name;
    }
    // A margin of 2 on both sides leaves 363 of 367. For 3 that would be -1, so the width is held
    // at 1.
    EXPECT_EQ(NotePlace::widest(367), 363);
    EXPECT_EQ(NotePlace::widest(3), 1);
}

}  // namespace
