/*
 * Checks how a colour of red, green and blue is turned into amounts of three inks, together with
 * the rule that produced them. Two tables of rows go through one shared helper, the first with
 * ordinary colours and the second with inputs at or beyond the limits. A last test sweeps every
 * whole-number colour from 0 to 255 and checks only what must hold for each: amounts from 0 to
 * 100, and a grey rule exactly when the three parts are equal.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/estimate.h"

namespace {

using model::regla;
using model::tintas;

// The parts are doubles so that rows can hold fractions, negative values and NaN. Yellow comes
// before magenta in the inks: orange, {0, 100, 50}, means yellow 100 and magenta 50.
struct Row {
    const char* name;
    double r, g, b;
    tintas inks;  // cian, amarillo, magenta, regla
};

// Takes a pointer range so that tables of different lengths can share it. EXPECT rather than
// ASSERT lets the remaining inks and rows be checked after a mismatch.
void expectRows(const Row* begin, const Row* end) {
    for (const Row* row = begin; row != end; ++row) {
        const tintas got = model::estimartintas(row->r, row->g, row->b);
        EXPECT_EQ(got.cian, row->inks.cian) << row->name;
        EXPECT_EQ(got.amarillo, row->inks.amarillo) << row->name;
        EXPECT_EQ(got.magenta, row->inks.magenta) << row->name;
        EXPECT_EQ(got.regla, row->inks.regla) << row->name;
    }
}

TEST(Estimartintas, GivesTheWorkedExamples) {
    // Pure and dark red give the same inks, so brightness alone does not change the amounts there.
    // Greys leave all three at 0, but black has its own rule and takes 100 of each.
    const Row rows[] = {
        {"pure red", 255, 0, 0, {0, 100, 100, regla::estimacion}},
        {"dark red", 128, 0, 0, {0, 100, 100, regla::estimacion}},
        {"pure green", 0, 255, 0, {100, 100, 0, regla::estimacion}},
        {"pure blue", 0, 0, 255, {100, 0, 100, regla::estimacion}},
        {"orange", 255, 128, 0, {0, 100, 50, regla::estimacion}},
        {"steel blue", 100, 150, 200, {69, 21, 47, regla::estimacion}},
        {"pink", 255, 200, 200, {22, 46, 46, regla::estimacion}},
        {"teal", 0, 128, 128, {100, 25, 25, regla::estimacion}},
        {"white", 255, 255, 255, {0, 0, 0, regla::gris}},
        {"mid grey", 128, 128, 128, {0, 0, 0, regla::gris}},
        {"black", 0, 0, 0, {100, 100, 100, regla::negro}},
    };
    expectRows(std::begin(rows), std::end(rows));
}

TEST(Estimartintas, HandlesTheEdgesOfTheGreyRuleAndTheClamp) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Equality decides what is grey: 128, 128, 129 is already estimated, while 0.5 three times is
    // not. The NaN row must still end with amounts of 0, under the estimate rule.
    const Row rows[] = {
        {"one step of red above black", 1, 0, 0, {0, 100, 100, regla::estimacion}},
        {"one step of blue above black", 0, 0, 1, {100, 0, 100, regla::estimacion}},
        {"nearly grey is estimated", 128, 128, 129, {50, 50, 50, regla::estimacion}},
        {"darkest grey", 1, 1, 1, {0, 0, 0, regla::gris}},
        {"grey with a fraction", 0.5, 0.5, 0.5, {0, 0, 0, regla::gris}},
        // Colours the bars cannot give still yield amounts the ink bars can take.
        {"raw yellow of about 2 held at 100", -1, 0, 0.5, {0, 100, 100, regla::estimacion}},
        {"negative red", -200, 0, 0, {78, 100, 100, regla::estimacion}},
        {"total of zero", -0.001, 0, 0, {0, 0, 0, regla::estimacion}},
        {"far too bright", 1e6, 0, 1e6, {0, 0, 100, regla::estimacion}},
        {"not a number", nan, 0, 0, {0, 0, 0, regla::estimacion}},
    };
    expectRows(std::begin(rows), std::end(rows));
}

TEST(Estimartintas, StaysWithinTheInkBarsForEveryColour) {
    for (int r = 0; r <= 255; ++r) {
        for (int g = 0; g <= 255; ++g) {
            for (int b = 0; b <= 255; ++b) {
                const tintas t = model::estimartintas(r, g, b);
                // A plain test for each of the 16,777,216 colours, with no assertion until one
                // fails; FAIL then leaves the test at the first bad colour.
                const bool inRange = t.cian >= 0 && t.cian <= 100 && t.amarillo >= 0 &&
                                     t.amarillo <= 100 && t.magenta >= 0 && t.magenta <= 100;
                const bool grey = r == g && g == b;
                // Black also has three equal parts, so either rule counts as grey. The comparison
                // below works both ways: a grey that was estimated fails, and so does another
                // colour given a grey rule.
                const bool greyRule = t.regla == regla::gris || t.regla == regla::negro;
                if (!inRange || grey != greyRule) {
                    FAIL() << r << ' ' << g << ' ' << b << " gives " << t.cian << ' ' << t.amarillo
                           << ' ' << t.magenta;
                }
            }
        }
    }
}

}  // namespace
