#include "model/mixture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace model {

namespace {

constexpr int kSignificantDigits = 7;

// Writes a finite single with 7 significant digits in plain decimal notation. The digits come
// from std::to_chars, which never looks at the C locale; the GUI toolkit changes that locale at
// start, so printf-style formatting would pick the toolkit's separator rather than ours.
std::string plainDecimal(float value, char separator) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::scientific, kSignificantDigits - 1);
    if (error != std::errc{}) return "0";
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

    std::string result;
    if (text.front() == '-') {
        result += '-';
        text.remove_prefix(1);
    }
    if (!std::isfinite(value)) return result.append(text);

    // text is "d.dddddde±XX": seven digits and a decimal exponent.
    const std::size_t e = text.find('e');
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, e - 2));
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string whole;
    std::string fraction;
    if (exponent < 0) {
        whole = "0";
        fraction.assign(static_cast<std::size_t>(-exponent - 1), '0');
        fraction += digits;
    } else {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (wholeDigits >= digits.size()) {
            whole = digits;
            whole.append(wholeDigits - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeDigits);
            fraction = digits.substr(wholeDigits);
        }
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    result += whole;
    if (!fraction.empty()) {
        result += separator;
        result += fraction;
    }
    return result;
}

// One colour component from its ratio. Amounts outside 0..100 are never passed; should they be,
// a ratio that is not a number counts as 0 and a component never spills into its neighbour.
std::uint32_t component(double numerator, double denominator) {
    double ratio = numerator / denominator;
    if (!(ratio >= 0.0)) ratio = 0.0;
    const double product = std::min(ratio * 255.0, 255.0);
    return static_cast<std::uint32_t>(std::nearbyint(product));
}

}  // namespace

std::string cuota(std::int16_t v, std::int16_t total, char separator) {
    if (v == 0) return "0";
    const int percent = v * 100;
    // Single precision on purpose: the last digit of a label shows it (5 of 6 is 83.33334).
    const float share = static_cast<float>(percent) / static_cast<float>(total);
    return plainDecimal(share, separator);
}

std::uint32_t mezcla(std::int16_t c, std::int16_t y, std::int16_t m) {
    const double cd = c;
    const double yd = y;
    const double md = m;
    // The 0.001 keeps every denominator above zero when no ink is present. The grouping of each
    // sum decides the last bit of a ratio, so every numerator and denominator is written out in
    // full rather than built from shared partial sums.
    constexpr double kSmall = 0.001;
    constexpr double kWeight = 1.5;

    const std::uint32_t red = component((md / kWeight + yd / kWeight) - cd,
                                        ((yd / kWeight + kSmall) + md / kWeight) + cd);
    const std::uint32_t green = component((yd / kWeight + cd / kWeight) - md,
                                          ((yd / kWeight + kSmall) + md) + cd / kWeight);
    const std::uint32_t blue = component((md / kWeight + cd / kWeight) - yd,
                                         ((yd + kSmall) + md / kWeight) + cd / kWeight);
    return red + 256u * green + 65536u * blue;
}

float nivel(std::int16_t c, std::int16_t y, std::int16_t m) {
    const int twips = (c + y + m) * 10;
    return static_cast<float>(twips) / 3.0f;
}

std::int16_t alturaTubo(std::int16_t amount) {
    return static_cast<std::int16_t>(amount * 10);
}

}  // namespace model
