#include "palette/number.h"

#include <array>

namespace palette {

namespace {

// Powers of ten that a double holds exactly, so a short fraction is one correctly rounded division.
constexpr std::array<double, 23> exactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Past this the mantissa holds more digits than a double keeps, so further fraction digits
// change nothing but could, over a long enough line, carry it to infinity.
constexpr double fullMantissa = 1e17;

bool skipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

double divideByPowerOfTen(double value, long exponent) {
    constexpr long largest = static_cast<long>(exactPowers.size()) - 1;
    while (exponent > largest && value != 0) {
        value /= exactPowers[largest];
        exponent -= largest;
    }
    return value == 0 ? value : value / exactPowers[static_cast<std::size_t>(exponent)];
}

}  // namespace

double valor(std::string_view text) {
    double mantissa = 0;
    long fractionDigits = 0;
    bool negative = false;
    bool signAllowed = true;
    bool point = false;
    for (const char c : text) {
        if (skipped(c)) continue;
        const bool sign = c == '+' || c == '-';
        if (sign && signAllowed) {
            negative = c == '-';
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            if (!point) {
                mantissa = mantissa * 10 + digit;
            } else if (mantissa < fullMantissa) {
                mantissa = mantissa * 10 + digit;
                ++fractionDigits;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    const double value = divideByPowerOfTen(mantissa, fractionDigits);
    // No digit, or only zeros, is plain 0 and never -0.
    return negative && value != 0 ? -value : value;
}

}  // namespace palette
