/*
 * Follows a colour difference to what the user reads: model::distance rounds it to tenths and
 * picks a closeness, model::words gives the Spanish phrase for that closeness, and
 * model::oneDecimal writes the tenths as text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/closeness.h"

namespace {

using model::Closeness;

TEST(Distance, NamesTheShownValueAndKeepsEachBoundWithTheNearerWords) {
    struct Row {
        double difference;
        int tenths;
        Closeness closeness;
        const char* words;
    };
    // The bounds of 20, 50, 100 and 300 tenths are inclusive and apply to the rounded value: 30.04
    // becomes 300 and stays far, 30.06 becomes 301 and is veryFar. A negative difference counts as
    // 0; NaN and infinity give a fixed large number, so neither can pass for a match.
    const Row rows[] = {
        {0.0, 0, Closeness::reached, "¡Conseguido!"},
        {2.0, 20, Closeness::reached, "¡Conseguido!"},
        {2.04, 20, Closeness::reached, "¡Conseguido!"},  // shown as 2,0
        {2.06, 21, Closeness::veryNear, "muy cerca"},
        {5.0, 50, Closeness::veryNear, "muy cerca"},
        {5.06, 51, Closeness::near, "cerca"},
        {10.0, 100, Closeness::near, "cerca"},
        {10.06, 101, Closeness::far, "lejos"},
        {30.04, 300, Closeness::far, "lejos"},
        {30.06, 301, Closeness::veryFar, "muy lejos"},
        {119.3, 1193, Closeness::veryFar, "muy lejos"},
        {-1.0, 0, Closeness::reached, "¡Conseguido!"},
        {std::numeric_limits<double>::quiet_NaN(), 10000000, Closeness::veryFar, "muy lejos"},
        {std::numeric_limits<double>::infinity(), 10000000, Closeness::veryFar, "muy lejos"},
    };
    for (const Row& row : rows) {
        const model::Distance shown = model::distance(row.difference);
        EXPECT_EQ(shown.tenths, row.tenths) << row.difference;
        EXPECT_EQ(shown.closeness, row.closeness) << row.difference;
        EXPECT_EQ(model::words(shown.closeness), row.words) << row.difference;
    }
}

TEST(Distance, IsWrittenWithOneDecimalAndTheUsersSeparator) {
    struct Row {
        int tenths;
        char separator;
        const char* text;
    };
    // One digit follows the separator in every row, so 7 tenths gains a leading zero and 1000
    // keeps its final one.
    const Row rows[] = {
        {0, ',', "0,0"},      {20, ',', "2,0"}, {123, ',', "12,3"},
        {1000, '.', "100.0"}, {7, '.', "0.7"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model::oneDecimal({row.tenths, Closeness::reached}, row.separator), row.text);
    }
}

}  // namespace
