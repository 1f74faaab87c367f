#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/vision.h"

namespace {

using model::Rgb;
using model::Vision;

struct Row {
    const char* name;
    Vision vision;
    Rgb colour;
    Rgb seen;
};

// Worked by hand from the 2009 matrices. A primary's light is (1, 0, 0), (0, 1, 0) or (0, 0, 1),
// so it is seen as the matrix's column; a negative component is held at 0 and one above 1 at 1,
// and each is encoded: 255 * (1.055 * L^(1/2.4) - 0.055). Each row of the three matrices adds
// up to 1 (within 10^-6), so white and grey stay as they are. Without cones the grey is the
// luminance 0.2126 R + 0.7152 G + 0.0722 B of the linear light.
const Row kRows[] = {
    // column 1: 0.152286, 0.114503, -0.003882 -> 108.79, 95.03, 0
    {"red, protanopia", Vision::protanopia, {255, 0, 0}, {109, 95, 0}},
    // column 2: 1.052583, 0.786281, -0.048116 -> 255, 229.35, 0
    {"green, protanopia", Vision::protanopia, {0, 255, 0}, {255, 229, 0}},
    // column 3: -0.204868, 0.099216, 1.051998 -> 0, 88.71, 255
    {"blue, protanopia", Vision::protanopia, {0, 0, 255}, {0, 89, 255}},
    // orange is (1, 0.21586, 0): 0.152286 + 1.052583 * 0.21586 = 0.37950 -> 165.64;
    // 0.114503 + 0.786281 * 0.21586 = 0.28423 -> 145.25; -0.003882 - 0.048116 * 0.21586 < 0
    {"orange, protanopia", Vision::protanopia, {255, 128, 0}, {166, 145, 0}},
    {"white, protanopia", Vision::protanopia, {255, 255, 255}, {255, 255, 255}},
    // column 1: 0.367322, 0.280085, -0.011820 -> 163.22, 144.28, 0
    {"red, deuteranopia", Vision::deuteranopia, {255, 0, 0}, {163, 144, 0}},
    // column 2: 0.860646, 0.672501, 0.042940 -> 238.69, 214.01, 58.44
    {"green, deuteranopia", Vision::deuteranopia, {0, 255, 0}, {239, 214, 58}},
    // column 3: -0.227968, 0.047413, 0.968881 -> 0, 61.50, 251.48
    {"blue, deuteranopia", Vision::deuteranopia, {0, 0, 255}, {0, 61, 251}},
    // rows add up to 1, 0.999999 and 1.000001: 0.21586 * 0.999999 -> 127.9997
    {"grey, deuteranopia", Vision::deuteranopia, {128, 128, 128}, {128, 128, 128}},
    // column 1: 1.255528, -0.078411, 0.004733 -> 255, 0, 14.89
    {"red, tritanopia", Vision::tritanopia, {255, 0, 0}, {255, 0, 15}},
    // column 2: -0.076749, 0.930809, 0.691367 -> 0, 247.08, 216.65
    {"green, tritanopia", Vision::tritanopia, {0, 255, 0}, {0, 247, 217}},
    // column 3: -0.178779, 0.147602, 0.303900 -> 0, 107.20, 149.76
    {"blue, tritanopia", Vision::tritanopia, {0, 0, 255}, {0, 107, 150}},
    // 0.2126 -> 127.10
    {"red, acromatopsia", Vision::acromatopsia, {255, 0, 0}, {127, 127, 127}},
    // 0.7152 -> 219.93
    {"green, acromatopsia", Vision::acromatopsia, {0, 255, 0}, {220, 220, 220}},
    // 0.0722 -> 75.96
    {"blue, acromatopsia", Vision::acromatopsia, {0, 0, 255}, {76, 76, 76}},
    // 0.2126 + 0.7152 = 0.9278 -> 246.73
    {"yellow, acromatopsia", Vision::acromatopsia, {255, 255, 0}, {247, 247, 247}},
    {"orange, normal", Vision::normal, {255, 128, 0}, {255, 128, 0}},
};

TEST(Simulate, SeesTheWorkedColoursAsThePaperSays) {
    for (const Row& row : kRows) {
        EXPECT_EQ(model::simulate(row.vision, row.colour), row.seen) << row.name;
    }
}

TEST(VisionFilter, SeesTheWorkedColoursAsThePaperSays) {
    for (const Row& row : kRows) {
        EXPECT_EQ(model::VisionFilter(row.vision)(row.colour), row.seen) << row.name;
    }
}

// The filter's tables must give exactly what the direct arithmetic gives: every grey, and every
// colour whose components are multiples of 5, in each view.
TEST(VisionFilter, AgreesWithSimulateColourForColour) {
    for (const Vision vision : model::visions) {
        const model::VisionFilter filter(vision);
        for (int k = 0; k < 256; ++k) {
            const auto v = static_cast<std::uint8_t>(k);
            const Rgb grey{v, v, v};
            ASSERT_EQ(filter(grey), model::simulate(vision, grey))
                << model::texts(vision).word << k;
        }
        for (int r = 0; r < 256; r += 5) {
            for (int g = 0; g < 256; g += 5) {
                for (int b = 0; b < 256; b += 5) {
                    const Rgb colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                     static_cast<std::uint8_t>(b)};
                    ASSERT_EQ(filter(colour), model::simulate(vision, colour))
                        << model::texts(vision).word << ' ' << r << ' ' << g << ' ' << b;
                }
            }
        }
    }
}

TEST(Vision, HasTheWindowsWordsForEachView) {
    struct Words {
        Vision vision;
        const char* name;
        const char* word;
        const char* note;
    };
    const Words rows[] = {
        {Vision::normal, "Visión normal", "normal", ""},
        {Vision::protanopia, "Protanopía", "protanopia", "Vista: protanopía"},
        {Vision::deuteranopia, "Deuteranopía", "deuteranopia", "Vista: deuteranopía"},
        {Vision::tritanopia, "Tritanopía", "tritanopia", "Vista: tritanopía"},
        {Vision::acromatopsia, "Acromatopsia", "acromatopsia", "Vista: acromatopsia"},
    };
    for (const Words& row : rows) {
        const model::VisionTexts& texts = model::texts(row.vision);
        EXPECT_EQ(texts.name, row.name);
        EXPECT_EQ(texts.note, row.note) << row.name;
        EXPECT_EQ(model::visionFromWord(row.word), row.vision) << row.word;
        const auto sentences = std::count(texts.explanation.begin(), texts.explanation.end(), '.');
        EXPECT_TRUE(sentences == 2 || sentences == 3) << row.name << ": " << texts.explanation;
    }
}

TEST(Vision, RefusesWordsItDoesNotKnow) {
    for (const char* word : {"", "Protanopia", "protanopía", "daltonismo", "normal "}) {
        EXPECT_EQ(model::visionFromWord(word), std::nullopt) << '"' << word << '"';
    }
}

}  // namespace
