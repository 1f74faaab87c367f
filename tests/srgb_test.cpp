/*
 * Pins the conversion between 8-bit components and linear light in both directions, and the
 * packing of a colour into one word. Decoding and encoding are each checked against tables of
 * expected values, and a full round trip ties the two together. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/srgb.h"

namespace {

using model::Rgb;

TEST(Srgb, DecodesEachComponentToLinearLight) {
    struct Row {
        const char* name;
        std::uint8_t component;
        double light;
    };
    const Row rows[] = {
        {"black", 0, 0.0},
        {"last step of the straight part: 10/255/12.92", 10, 10.0 / 255.0 / 12.92},
        {"first step of the power part: ((11/255 + 0.055)/1.055)^2.4", 11, 0.0033465357638991},
        {"middle", 128, 0.2158605001138992},
        {"full", 255, 1.0},
    };
    for (const Row& row : rows) {
        // The tolerance is absolute: a few rounding steps of a double near 1.0, and relatively
        // looser for the dark rows.
        EXPECT_NEAR(model::toLinear(row.component), row.light, 1e-15) << row.name;
    }
}

TEST(Srgb, EncodesEveryComponentBackToItself) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop.
    for (int k = 0; k < 256; ++k) {
        const auto component = static_cast<std::uint8_t>(k);
        ASSERT_EQ(model::fromLinear(model::toLinear(component)), component) << k;
    }
}

TEST(Srgb, RoundsLightToTheNearestLevelWithinTheRange) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double light;
        std::uint8_t component;
    };
    const Row rows[] = {
        {"below black", -0.25, 0},
        {"above white", 1.5, 255},
        {"infinitely bright", infinity, 255},
        {"not a number shows nothing", std::numeric_limits<double>::quiet_NaN(), 0},
        // 12.92 * 0.002 * 255 = 6.59: the straight part, rounded up.
        {"straight part", 0.002, 7},
        // (1.055 * 0.5^(1/2.4) - 0.055) * 255 = 187.52, just above a half.
        {"half the light", 0.5, 188},
        // 1.055 * 0.2126^(1/2.4) - 0.055 = 0.49844, times 255 is 127.10.
        {"the luminance of red", 0.2126, 127},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model::fromLinear(row.light), row.component) << row.name;
    }
}

TEST(Srgb, ReadsAndWritesColourWordsRedInTheLowByte) {
    const Rgb orange{255, 128, 0};
    EXPECT_EQ(orange.word(), 0x0080FFu);
    EXPECT_EQ(Rgb::fromWord(0x0080FFu), orange);
    // From the low byte up, 0x56 is red, 0x34 green and 0x12 blue. The extra parentheses keep the
    // macro from splitting the braces at their commas.
    EXPECT_EQ(Rgb::fromWord(0xFF123456u), (Rgb{0x56, 0x34, 0x12}))
        << "the high byte is not a colour";
}

}  // namespace
