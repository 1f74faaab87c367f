#include <gtest/gtest.h>

#include "model/cielab.h"

namespace {

using model::Rgb;

// L* = 116 f(Y) - 16, a* = 500 (f(X/Xn) - f(Y)), b* = 200 (f(Y) - f(Z/Zn)) with the sRGB
// primaries' XYZ and their white, Xn = 0.9505, Zn = 1.0890. Red: X, Y, Z = 0.4124, 0.2126,
// 0.0193, so L* = 116 * 0.2126^(1/3) - 16 = 53.2329.
TEST(ToLab, PlacesTheScreensColoursInCielab) {
    struct Row {
        const char* name;
        Rgb colour;
        model::Lab lab;
    };
    const Row rows[] = {
        {"white", {255, 255, 255}, {100.0, 0.0, 0.0}},
        {"black", {0, 0, 0}, {0.0, 0.0, 0.0}},
        {"red", {255, 0, 0}, {53.2329, 80.1053, 67.2228}},
        {"green", {0, 255, 0}, {87.7370, -86.1884, 83.1861}},
        {"blue", {0, 0, 255}, {32.3026, 79.1936, -107.8537}},
        {"orange", {255, 128, 0}, {67.0501, 42.8282, 74.0296}},
        {"middle grey", {128, 128, 128}, {53.5850, 0.0, 0.0}},
        // Y = 10/255/12.92 is below (6/29)^3: L* = 24389/27 * Y
        {"near black, on both straight parts", {10, 10, 10}, {2.7417, 0.0, 0.0}},
    };
    for (const Row& row : rows) {
        const model::Lab lab = model::toLab(row.colour);
        EXPECT_NEAR(lab.l, row.lab.l, 5e-5) << row.name;
        EXPECT_NEAR(lab.a, row.lab.a, 5e-5) << row.name;
        EXPECT_NEAR(lab.b, row.lab.b, 5e-5) << row.name;
    }
}

}  // namespace
