/*
 * Pins down the text form of a colour in both directions: lineacolor writes three integers as a
 * line, leercolor takes such a line apart, and valor reads one number from the start of a text.
 * The tables also feed the readers malformed and hand-edited text, where a field that cannot be
 * found leaves the caller's variable untouched. The last two tests join writer and reader in a
 * round trip, first over chosen digit widths and then over the whole colour cube.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "palette/colour_file.h"

namespace {

using palette::leercolor;
using palette::lineacolor;
using palette::valor;

// Stands for "the caller's value stays": the parse starts from it in every row.
constexpr double kept = -777;
constexpr double infinity = std::numeric_limits<double>::infinity();

// Expected values may be kept, which tells a field that was not found from one that was read as 0:
// a lone comma gives red 0 but leaves green and blue alone.
struct ParseRow {
    const char* name;
    std::string line;
    double rojo, verde, azul;
};

// 400 nines exceed the largest double, about 1.8e308, so as a whole number they must read as
// infinity; after "1." they are a fraction that rounds up to 2.
std::string digits(std::size_t count) {
    return std::string(count, '9');
}

TEST(Leercolor, ParsesEachLineAsShown) {
    using namespace std::string_literals;
    // Red is read when its comma is among the first five characters, and stays as it was when that
    // comma comes sixth or later, as in " 12.5, 3, 4". With four fields, blue comes from the last
    // one: "1,2,3,4" gives 1, 2, 4. The row with a NUL needs the s suffix, since a plain literal
    // would end there, and the one with bytes before its digits is split so that the hex escape
    // does not swallow the 1.
    const ParseRow rows[] = {
        // What the writer makes, and the examples of the line format.
        {"commas_at_5_and_10", " 255, 128, 0", 255, 128, 0},
        {"commas_at_3_and_6", " 0, 0, 0", 0, 0, 0},
        {"second_comma_at_10", " 255, 255, 255", 255, 255, 255},
        {"no_blanks", "255,128,0", 255, 128, 0},
        {"fraction", " 2.5, 3, 4", 2.5, 3, 4},
        {"last_comma_of_window_gives_blue", "1,2,3,4", 1, 2, 4},
        {"blanks_inside_numbers", "2 55,1 2,3", 255, 12, 3},
        {"no_comma_from_4_to_10", " 1,2", 1, kept, kept},
        {"nothing_after_last_comma", "1,2,", 1, 2, 0},
        {"first_comma_at_6", "  255, 128, 0", kept, kept, kept},
        {"fraction_pushes_first_comma_out", " 12.5, 3, 4", kept, 3, 4},
        {"wide_red", " 100000, 0, 0", kept, 0, 0},
        {"empty_line", "", kept, kept, kept},
        {"letters", "abc", kept, kept, kept},
        // Further lines a hand-edited file may hold.
        {"signs", " -5, +7, -0", -5, 7, 0},
        {"blank_after_sign", " - 5, + 7, 9", -5, 7, 9},
        {"second_sign_ends_number", "--5,1,2", 0, 1, 2},
        {"tabs", "\t1,\t2,\t3", 1, 2, 3},
        {"line_feed_inside_number", "1\n2,3,4", 12, 3, 4},
        {"second_point_ends_number", "1..5,2,3", 1, 2, 3},
        {"one_comma", ",", 0, kept, kept},
        {"two_commas", ",,", 0, 0, 0},
        {"fourth_field", " 1, 2, 3, 4", 1, 2, 4},
        {"nul_ends_number", " 1\0, 2, 3"s, 1, 2, 3},
        {"non_ascii_before_digits",
         "\xC3\xB1"
         "1, 2, 3",
         0, 2, 3},
        {"non_ascii_after_digits", " 1\xFF, 2\x80, 3\xC3\xB1", 1, 2, 3},
        {"huge_blue", " 1, 2, " + digits(400), 1, 2, infinity},
        {"huge_negative_blue", " 1, 2, -" + digits(400), 1, 2, -infinity},
        {"comma_far_out", " 1, 2" + std::string(100000, ' ') + ",3", 1, kept, kept},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.name);
        double rojo = kept, verde = kept, azul = kept;
        // The three variables are passed by reference and set afresh for each row, so a value left
        // by an earlier row cannot satisfy a later one.
        leercolor(row.line, rojo, verde, azul);
        EXPECT_EQ(rojo, row.rojo);
        EXPECT_EQ(verde, row.verde);
        EXPECT_EQ(azul, row.azul);
    }
}

struct NumberRow {
    const char* name;
    std::string text;
    double value;
    bool exact;  // false: the last digits of a long string may round either way
};

TEST(Valor, ReadsTheNumberAtTheStart) {
    // Blanks, tabs and line feeds are skipped even between digits, so "1 000.5" is 1000.5, but a
    // carriage return ends the number. Text without a leading number gives 0. The tiny fraction is
    // 1e-401, below the smallest double, hence 0. For the huge number with a fraction the result
    // must be infinity and not NaN, which would compare unequal.
    const NumberRow rows[] = {
        {"empty", "", 0, true},
        {"blanks_only", " \t\n", 0, true},
        {"whole", "42", 42, true},
        {"plus", "+42", 42, true},
        {"minus", "-42", -42, true},
        {"blanks_everywhere", " - 4\t2\n", -42, true},
        {"fraction", "0.1", 0.1, true},
        {"point_first", ".5", 0.5, true},
        {"point_last", "5.", 5, true},
        {"point_alone", ".", 0, true},
        {"grouped_thousands", "1 000.5", 1000.5, true},
        {"small_fraction", "0.000001", 0.000001, true},
        {"second_point", "1.2.3", 1.2, true},
        {"no_exponent", "1e5", 1, true},
        {"no_radix_prefix", "0x1F", 0, true},
        {"letters_end_number", "12abc", 12, true},
        {"comma_ends_number", "1,5", 1, true},
        {"two_signs", "+-3", 0, true},
        {"sign_after_digits", "3-", 3, true},
        {"carriage_return_is_not_a_blank", "\r5", 0, true},
        {"nul_ends_number",
         std::string("7\0"
                     "8",
                     3),
         7, true},
        {"thirty_digits", "123456789012345678901234567890", 1.2345678901234568e29, false},
        {"long_fraction", "1." + digits(400), 2, false},
        {"tiny_fraction", "0." + std::string(400, '0') + "1", 0, true},
        {"huge", digits(400), infinity, true},
        {"huge_negative", "-" + digits(400), -infinity, true},
        {"huge_with_fraction", digits(400) + ".5", infinity, true},
    };
    for (const NumberRow& row : rows) {
        SCOPED_TRACE(row.name);
        const double value = valor(row.text);
        if (row.exact) {
            EXPECT_EQ(value, row.value);
        } else {
            // Accepts a result within four units in the last place, because adding up many digits
            // may round differently from the compiler's own literal.
            EXPECT_DOUBLE_EQ(value, row.value);
        }
    }
}

TEST(Lineacolor, WritesBlankAndDigitsJoinedByCommas) {
    struct Row {
        const char* name;
        int rojo, verde, azul;
        std::string line;
    };
    const Row rows[] = {
        {"black", 0, 0, 0, " 0, 0, 0"},
        {"white", 255, 255, 255, " 255, 255, 255"},
        {"orange", 255, 128, 0, "\x20\x32\x35\x35\x2C\x20\x31\x32\x38\x2C\x20\x30"},
        {"mixed_widths", 7, 80, 200, " 7, 80, 200"},
        {"no_leading_zeros", 10, 100, 9, " 10, 100, 9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lineacolor(row.rojo, row.verde, row.azul), row.line);
    }
}

// Where the commas fall depends only on how many digits red and green have: every width of each
// component, at both ends of its range, must come back as it went out.
TEST(Lineacolor, EveryDigitWidthReadsBack) {
    struct Width {
        const char* name;
        int values[2];
    };
    // The shortest line, " 0, 0, 0", has its commas at characters 3 and 6, the longest, " 255,
    // 255, 255", at 5 and 10. Three widths with two end values for each component give 6 * 6 * 6 =
    // 216 lines.
    const Width widths[] = {{"1", {0, 9}}, {"2", {10, 99}}, {"3", {100, 255}}};
    for (const Width& red : widths) {
        for (const Width& green : widths) {
            for (const Width& blue : widths) {
                SCOPED_TRACE(std::string("digits ") + red.name + green.name + blue.name);
                for (const int rojo : red.values) {
                    for (const int verde : green.values) {
                        for (const int azul : blue.values) {
                            const std::string line = lineacolor(rojo, verde, azul);
                            // Starting from kept inside the innermost loop makes a skipped
                            // component fail instead of passing with the value of the line before.
                            double r = kept, g = kept, b = kept;
                            leercolor(line, r, g, b);
                            EXPECT_EQ(r, rojo) << '"' << line << '"';
                            EXPECT_EQ(g, verde) << '"' << line << '"';
                            EXPECT_EQ(b, azul) << '"' << line << '"';
                        }
                    }
                }
            }
        }
    }
}

// The same for all 16,777,216 colours: about two seconds in an optimised build, many times that
// unoptimised or under the sanitizers, where the table above covers the same ground.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VELMO_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces its address sanitizer this way. Defining the macro twice with the same value is
// allowed, so it does no harm if the branch above has set it too.
#define VELMO_SANITIZED 1
#endif
TEST(Lineacolor, EveryColourReadsBack) {
#if defined(VELMO_SANITIZED) || !defined(__OPTIMIZE__)
    // The skip returns from the test at once; the loops below are still compiled, so they cannot
    // go stale in a debug build.
    GTEST_SKIP() << "exhaustive only in an optimised build without sanitizers";
#endif
    long failures = 0;
    std::string firstFailure;
    for (int rojo = 0; rojo < 256; ++rojo) {
        for (int verde = 0; verde < 256; ++verde) {
            for (int azul = 0; azul < 256; ++azul) {
                const std::string line = lineacolor(rojo, verde, azul);
                double r = kept, g = kept, b = kept;
                leercolor(line, r, g, b);
                // Plain comparisons replace the EXPECT macros here, so that a broken parser yields
                // one count and one sample line, not millions of messages.
                if (r == rojo && g == verde && b == azul) continue;
                if (failures++ == 0) firstFailure = line;
            }
        }
    }
    EXPECT_EQ(failures, 0) << "first failing line: \"" << firstFailure << "\"";
}

}  // namespace
