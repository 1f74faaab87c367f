// Any bytes as one colour line: the parse must agree with a plain reading of the line's rules,
// the number conversion with the standard library's, and every written line must read back.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "palette/colour_file.h"
#include "palette/number.h"

namespace {

// Values no line can produce, so a slot that must be kept is told apart bit for bit.
constexpr double keptRed = -1234.5;
constexpr double keptGreen = -2345.25;
constexpr double keptBlue = -3456.125;

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The number text that the conversion should read: what follows the skipped blanks, as sign,
// digits and one point, up to the first other character.
struct Number {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

Number numberIn(std::string_view text) {
    Number n;
    bool signAllowed = true;
    bool point = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (signAllowed && (c == '+' || c == '-')) {
            n.negative = c == '-';
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= '0' && c <= '9') {
            (point ? n.fraction : n.whole).push_back(c);
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return n;
}

// The digits of the whole number that the conversion builds before it scales by the point.
std::size_t mantissaDigits(const Number& n) {
    const std::string all = n.whole + n.fraction;
    const std::size_t first = all.find_first_not_of('0');
    return first == std::string::npos ? 0 : all.size() - first;
}

void checkValor(std::string_view text) {
    const double got = palette::valor(text);
    FUZZ_CHECK(!std::isnan(got));
    const Number n = numberIn(text);
    if (n.whole.empty() && n.fraction.empty()) {
        FUZZ_CHECK(sameBits(got, 0.0));
        return;
    }
    const std::string digits = (n.whole.empty() ? "0" : n.whole) + "." + n.fraction + "0";
    double expected = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), expected);
    FUZZ_CHECK(end == digits.data() + digits.size());
    if (error == std::errc::result_out_of_range) {
        // Either far too large, which the conversion gives as infinity, or far too small.
        FUZZ_CHECK(std::isinf(got) || std::fabs(got) < 1e-300);
        return;
    }
    if (n.negative) expected = -expected;
    if (std::fabs(expected) < 1e-290) {
        // Down among the subnormal numbers a double keeps only a few digits, and scaling by tens
        // there loses more; every such value is a colour component of 0 all the same.
        // The conversion may come out a few units in the last place above a number just
        // below the bound (1.0000000000000001e-290), as it may anywhere: the bound has slack.
        FUZZ_CHECK(std::fabs(got) < 1e-290 * (1 + 1e-12));
        if (expected == 0) FUZZ_CHECK(sameBits(got, 0.0));  // never a negative zero
        return;
    }
    // A short number is exact digits and one division, so correctly rounded; a long one may
    // drift by a few units in the last place, which no colour component can tell.
    if (mantissaDigits(n) <= 15 && n.fraction.size() <= 22) {
        FUZZ_CHECK(got == expected);
    } else {
        FUZZ_CHECK(std::fabs(got - expected) <= 1e-12 * std::fabs(expected));
    }
}

// Characters a..b of the line, positions from 1, those of them that exist.
std::string_view characters(std::string_view line, std::size_t a, std::size_t b) {
    if (a > line.size() || a > b) return {};
    return line.substr(a - 1, std::min(b, line.size()) - a + 1);
}

// The parse told step by step: the first comma at 1..5 gives red; every comma from the next
// position up to 10 gives green and blue again.
void referenceParse(std::string_view line, double& red, double& green, double& blue) {
    std::size_t p = 6;
    for (std::size_t i = 1; i <= 5; ++i) {
        if (i <= line.size() && line[i - 1] == ',') {
            p = i;
            red = palette::valor(characters(line, 1, p));
            break;
        }
    }
    for (std::size_t k = p + 1; k <= 10; ++k) {
        if (k > line.size() || line[k - 1] != ',') continue;
        green = palette::valor(characters(line, p + 1, k));
        blue = palette::valor(characters(line, k + 1, std::numeric_limits<std::size_t>::max()));
    }
}

void checkParse(std::string_view line) {
    double red = keptRed, green = keptGreen, blue = keptBlue;
    palette::leercolor(line, red, green, blue);
    double r = keptRed, g = keptGreen, b = keptBlue;
    referenceParse(line, r, g, b);
    FUZZ_CHECK(sameBits(red, r));
    FUZZ_CHECK(sameBits(green, g));
    FUZZ_CHECK(sameBits(blue, b));
    // Green and blue come from the same comma, so they are set together or not at all.
    FUZZ_CHECK(sameBits(green, keptGreen) == sameBits(blue, keptBlue));
}

void checkRoundTrip(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return;
    const int r = data[0], g = data[1], b = data[2];
    const std::string line = palette::lineacolor(r, g, b);
    FUZZ_CHECK(line.size() >= 8 && line.size() <= 14);
    std::array<int, 3> rgb{};
    FUZZ_CHECK(fuzzing::writersLine(line, rgb));
    FUZZ_CHECK(rgb[0] == r && rgb[1] == g && rgb[2] == b);
    double red = keptRed, green = keptGreen, blue = keptBlue;
    palette::leercolor(line, red, green, blue);
    FUZZ_CHECK(red == r && green == g && blue == b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view of exactly the fuzzer's buffer, so the address checker sees any read past the line.
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    checkValor(line);
    checkParse(line);
    checkRoundTrip(data, size);
    return 0;
}
