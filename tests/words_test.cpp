// The window's words for a screen reader, where they are worked out rather than written.
#include "ui/words.h"

#include <gtest/gtest.h>

namespace {

// The spoken text is compared whole, so a row fixes the rounding, the separator and whether a zero
// decimal is dropped.
struct ShareCase {
    const char* name;
    int amount, total;
    char separator;
    const char* spoken;
};

// A total of 0 must give "0" instead of a division by zero. Halves round up: 1 of 16 is 6.25 %,
// said as 6,3. A decimal that rounds to zero is left out: 2999 of 3000 is 99.97 %, said as 100 and
// not 100,0.
const ShareCase kShares[] = {
    {"no ink at all", 0, 0, ',', "0"},
    {"this ink absent", 0, 40, ',', "0"},
    {"the only ink", 40, 40, ',', "100"},
    {"a whole share", 40, 100, ',', "40"},
    {"a third, rounded down", 100, 300, ',', "33,3"},
    {"two thirds, rounded up", 200, 300, ',', "66,7"},
    {"a half tenth goes up", 1, 16, ',', "6,3"},
    {"an exact tenth", 1, 8, ',', "12,5"},
    {"the smallest share", 1, 300, ',', "0,3"},
    {"just under a half tenth", 1, 201, ',', "0,5"},
    {"up to a whole number", 299, 300, ',', "99,7"},
    {"the largest below a hundred", 199, 200, ',', "99,5"},
    {"close to a hundred rounds to it", 2999, 3000, ',', "100"},
    {"a point where the user writes one", 100, 300, '.', "33.3"},
};

TEST(Words, TheSpokenShareHasOneDecimalAtMost) {
    for (const ShareCase& c : kShares)
        EXPECT_EQ(ui::words::spokenShare(c.amount, c.total, c.separator), c.spoken) << c.name;
}

}  // namespace
