/*
 * Checks the arithmetic of the mixture: cuota, which writes one amount's percentage of a total as
 * text, mezcla, which turns three ink amounts into a colour word, and nivel, which gives the level
 * for their total. Each has a table of worked values. For cuota and mezcla a sweep over the bars'
 * amounts follows, set against a second calculation made here. The results depend on single
 * precision and on halves rounded to even, so the comparisons are exact and allow no tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/mixture.h"

namespace {

// Packs red into the lowest byte, so word(137, 0, 36) is 0x240089. Each part must lie from 0 to
// 255; a larger one would spill into the next byte.
std::uint32_t word(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red + 256 * green + 65536 * blue);
}

TEST(Cuota, WritesTheSingleShareWithSevenSignificantDigits) {
    struct Row {
        const char* name;
        std::int16_t v, total;
        const char* text;
    };
    // Two thirds and five sixths tell single precision from double: the nearest float to 83.333...
    // prints as 83.33334, where a double would end in 3. The rows over 256 are exact in binary and
    // fall on a half: 5700 / 256 is 22.265625, which goes down to the even 2, and 5900 / 256 is
    // 23.046875, which goes up to the even 8.
    const Row rows[] = {
        {"zero of zero", 0, 0, "0"},
        {"zero of a total", 0, 150, "0"},
        {"one third", 1, 3, "33.33333"},
        {"two thirds", 2, 3, "66.66666"},
        {"five sixths shows single precision", 5, 6, "83.33334"},
        {"trailing zero dropped", 1, 101, "0.990099"},
        {"smallest share", 1, 201, "0.4975124"},
        {"half, separator dropped", 50, 100, "50"},
        {"whole", 100, 100, "100"},
        {"one seventh", 1, 7, "14.28571"},
        {"one sixth", 1, 6, "16.66667"},
        {"halfway rounds to the even digit down", 57, 256, "22.26562"},
        {"halfway rounds to the even digit up", 59, 256, "23.04688"},
        {"hundredths without trailing zeros", 1, 4, "25"},
        {"one eighth", 1, 8, "12.5"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model::cuota(row.v, row.total, '.'), row.text) << row.name;
    }
}

// The standard library's seven-digit general formatting is the oracle, with the separator
// swapped in, and the C library's a second opinion: this test process never leaves the "C"
// locale, so its separator is a point. Both run on the desktop and in wasm.
std::string generalSevenDigits(float value, char separator) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    // to_chars writes no terminating zero, so the text is taken from the start of the buffer to
    // the end it returned.
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

TEST(Cuota, AgreesWithSevenDigitGeneralFormatForEveryPairOfAmounts) {
    for (int v = 1; v <= 100; ++v) {
        // The other two bars add at most 100 each, so the total runs from v to v + 200. With v
        // from 1 to 100 that is 100 * 201 = 20100 pairs; a zero amount is left to the table above.
        for (int total = v; total <= v + 200; ++total) {
            // The product is made in whole numbers, and both operands are small enough for a float
            // to hold exactly, so the division is the only step that rounds.
            const float share = static_cast<float>(v * 100) / static_cast<float>(total);
            char expected[32];
            // A float passed to snprintf becomes a double. That step is exact, so the digits are
            // still those of the single-precision share.
            std::snprintf(expected, sizeof expected, "%.7g", static_cast<double>(share));
            const auto v16 = static_cast<std::int16_t>(v);
            const auto total16 = static_cast<std::int16_t>(total);
            ASSERT_EQ(model::cuota(v16, total16, '.'), expected) << v << " of " << total;
            ASSERT_EQ(model::cuota(v16, total16, ','), generalSevenDigits(share, ','))
                << v << " of " << total;
        }
    }
}

// Only a fault elsewhere could pass such amounts; the text stays a plain number all the same.
TEST(Cuota, WritesAmountsOutsideTheBarsPlainly) {
    struct Row {
        const char* name;
        std::int16_t v, total;
        const char* text;
    };
    // 32767 * 100 does not fit in 16 bits, so the product has to be made in a wider type. A total
    // of zero gives "0" and no division.
    const Row rows[] = {
        {"largest quotient", 32767, 1, "3276700"},
        {"negative amount", -1, 3, "-33.33333"},
        {"negative total", 2, -3, "-66.66666"},
        {"smallest quotient", 1, 32767, "0.003051851"},
        {"no total", 5, 0, "0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model::cuota(row.v, row.total, '.'), row.text) << row.name;
    }
}

TEST(Cuota, PutsInTheGivenSeparator) {
    EXPECT_EQ(model::cuota(1, 3, ','), "33,33333");
    EXPECT_EQ(model::cuota(1, 201, ','), "0,4975124");
    EXPECT_EQ(model::cuota(50, 100, ','), "50") << "a whole share has no separator";
}

TEST(Mezcla, GivesTheColourWordOfTheMixture) {
    struct Row {
        const char* name;
        std::int16_t c, y, m;
        std::uint32_t colour;
    };
    // For 0, 2, 9 the blue part is (6 - 2) / (2 + 6 + 0.001) * 255 = 127.48, hence 0x7F; without
    // the 0.001 it would be 127.5 and round to 128. For 30, 60, 90 red is 70 / 130 * 255 = 137 and
    // blue 20 / 140 * 255 = 36, while green falls below zero and is held there.
    const Row rows[] = {
        {"no ink is black", 0, 0, 0, 0x000000},
        {"cyan", 100, 0, 0, 0xFFFF00},
        {"yellow", 0, 100, 0, 0x00FFFF},
        {"magenta", 0, 0, 100, 0xFF00FF},
        {"cyan and yellow", 50, 50, 0, 0x00FF00},
        {"yellow and magenta", 0, 50, 50, 0x0000FF},
        {"cyan and magenta", 50, 0, 50, 0xFF0000},
        {"the small term decides blue", 0, 2, 9, 0x7F00FF},
        {"red product just above a half", 21, 49, 99, 0x3D00A6},
        {"equal proportions, large", 30, 60, 90, word(137, 0, 36)},
        {"equal proportions, small", 10, 20, 30, word(137, 0, 36)},
        {"cyan with a little magenta", 5, 0, 1, word(0, 137, 255)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model::mezcla(row.c, row.y, row.m), row.colour) << row.name;
    }
    for (std::int16_t n = 1; n <= 100; ++n) {
        // With equal amounts each part is (4/3 - 1) / (4/3 + 1) = 1/7 of 255, which rounds to 36
        // or 0x24. The 0.001 is too small to change that even for one unit of each.
        EXPECT_EQ(model::mezcla(n, n, n), 0x242424u) << "equal amounts of " << n;
    }
}

// The same rule with the 0.001 left out of every denominator.
std::uint32_t mezclaWithoutSmallTerm(int c, int y, int m) {
    // Needs some ink: with three zeros the ratio is 0 / 0, which has no value to convert to an
    // integer. The sweep below tests noInk first for that reason.
    const double cd = c, yd = y, md = m;
    const auto component = [](double numerator, double denominator) {
        double ratio = numerator / denominator;
        if (ratio < 0.0) ratio = 0.0;
        return static_cast<std::uint32_t>(std::nearbyint(ratio * 255.0));
    };
    // The terms are grouped differently in the three parts. Floating-point sums depend on their
    // grouping, so tidying them can tip a ratio that lies near a half and change the count
    // expected below.
    return component((md / 1.5 + yd / 1.5) - cd, (yd / 1.5 + md / 1.5) + cd) +
           256u * component((yd / 1.5 + cd / 1.5) - md, (yd / 1.5 + md) + cd / 1.5) +
           65536u * component((md / 1.5 + cd / 1.5) - yd, (yd + md / 1.5) + cd / 1.5);
}

TEST(Mezcla, HoldsOverEveryMixtureOfTheBars) {
    int decidedBySmallTerm = 0;
    for (int c = 0; c <= 100; ++c) {
        for (int y = 0; y <= 100; ++y) {
            for (int m = 0; m <= 100; ++m) {
                const std::uint32_t colour =
                    model::mezcla(static_cast<std::int16_t>(c), static_cast<std::int16_t>(y),
                                  static_cast<std::int16_t>(m));
                ASSERT_LE(colour, 0xFFFFFFu) << c << ' ' << y << ' ' << m;
                const bool noInk = c + y + m == 0;
                ASSERT_EQ(colour == 0, noInk)
                    << "black only without ink: " << c << ' ' << y << ' ' << m;
                if (!noInk && colour != mezclaWithoutSmallTerm(c, y, m)) ++decidedBySmallTerm;
            }
        }
    }
    // Pins the small term across the 101 * 101 * 101 = 1030301 mixtures. Another size for it could
    // pass the handful of rows above and still change how many words it decides.
    EXPECT_EQ(decidedBySmallTerm, 9844);
}

TEST(Nivel, IsTheSingleThirdOfTenTimesTheTotal) {
    struct Row {
        const char* name;
        std::int16_t c, y, m;
        float level;
    };
    // Nine digits are enough to name one float exactly: a hundred units give 1000 / 3, whose
    // nearest float is written 333.333343.
    const Row rows[] = {
        {"empty", 0, 0, 0, 0.0f},
        {"one unit of cyan", 1, 0, 0, 3.33333325f},
        {"one unit of magenta", 0, 0, 1, 3.33333325f},
        {"three units", 1, 1, 1, 10.0f},
        {"a hundred units", 20, 30, 50, 333.333343f},
        {"full", 100, 100, 100, 1000.0f},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model::nivel(row.c, row.y, row.m), row.level) << row.name;
    }
}

}  // namespace
