#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_set>

#include "challenges/ink_index.h"
#include "model/mixture.h"

namespace {

using challenges::Bars;
using challenges::InkIndex;
using model::Rgb;

Rgb mixture(int c, int y, int m) {
    return Rgb::fromWord(model::mezcla(static_cast<std::int16_t>(c), static_cast<std::int16_t>(y),
                                       static_cast<std::int16_t>(m)));
}

// Against every mixture of the bars: its colour is found, with amounts that give that colour
// and use no more ink than it, or as much but come first (less cyan, then less yellow).
TEST(InkIndex, FindsEveryMixtureWithItsPreferredAmounts) {
    const InkIndex index;
    for (int c = 0; c <= 100; ++c) {
        for (int y = 0; y <= 100; ++y) {
            for (int m = 0; m <= 100; ++m) {
                const Rgb colour = mixture(c, y, m);
                const std::optional<Bars> found = index.amounts(colour);
                ASSERT_TRUE(found.has_value()) << c << ' ' << y << ' ' << m;
                const auto [fc, fy, fm] = *found;
                ASSERT_EQ(mixture(fc, fy, fm), colour) << c << ' ' << y << ' ' << m;
                const int total = c + y + m;
                const int foundTotal = fc + fy + fm;
                ASSERT_TRUE(foundTotal < total ||
                            (foundTotal == total && (fc < c || (fc == c && fy <= y))))
                    << c << ' ' << y << ' ' << m << " but found " << fc << ' ' << fy << ' ' << fm;
            }
        }
    }
}

// No more than the mixtures: every colour of a grid the index accepts is one of them.
TEST(InkIndex, RefusesColoursNoMixtureGives) {
    std::unordered_set<std::uint32_t> given;
    for (int c = 0; c <= 100; ++c) {
        for (int y = 0; y <= 100; ++y) {
            for (int m = 0; m <= 100; ++m) given.insert(mixture(c, y, m).word());
        }
    }
    const InkIndex index;
    for (int r = 0; r < 256; r += 3) {
        for (int g = 0; g < 256; g += 3) {
            for (int b = 0; b < 256; b += 3) {
                const Rgb colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                 static_cast<std::uint8_t>(b)};
                ASSERT_EQ(index.reachable(colour), given.contains(colour.word()))
                    << r << ' ' << g << ' ' << b;
            }
        }
    }
}

TEST(InkIndex, GivesTheLeastInkForWorkedColours) {
    struct Row {
        const char* name;
        Rgb colour;
        std::optional<Bars> amounts;
    };
    const Row rows[] = {
        {"black only without ink", {0, 0, 0}, Bars{0, 0, 0}},
        // One unit of cyan: green and blue ratios 0.667 / 0.668, times 255 is 254.6.
        {"cyan", {0, 255, 255}, Bars{1, 0, 0}},
        {"green", {0, 255, 0}, Bars{1, 1, 0}},
        {"the grey of equal amounts", {36, 36, 36}, Bars{1, 1, 1}},
        {"orange", {255, 128, 0}, Bars{0, 50, 11}},
        {"white: ink only takes light away", {255, 255, 255}, std::nullopt},
        {"a grey lighter than the mixtures'", {128, 128, 128}, std::nullopt},
    };
    const InkIndex index;
    for (const Row& row : rows) {
        EXPECT_EQ(index.amounts(row.colour), row.amounts) << row.name;
    }
}

}  // namespace
