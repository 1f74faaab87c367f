#include "model/mixture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace model {

namespace {

// Writes a share with 7 significant digits in plain decimal notation, rounded exactly (halves to
// the even digit), as the library's seven-digit general formatting does. The digits are worked
// out here rather than by the library's float formatting, whose tables would be a third of the
// page's module. The product of a single and a power of ten up to 10^12 is exact in double (24
// bits of the single and at most 28 of 5^12 fit in 53), so nearbyint rounds the true value; the
// default rounding mode, which nothing changes, breaks ties to even. Magnitudes from 10^-4 to
// below 10^7 hold every quotient of two 16-bit amounts but a total of 0, which gives "0".
std::string plainDecimal(float value, char separator) {
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude >= 1e-4 && magnitude < 1e7)) return "0";
    // The number of digits after the point that leaves seven significant ones.
    int decimals = 0;
    double scale = 1.0;
    while (magnitude * scale < 1e6) {
        ++decimals;
        scale *= 10.0;
    }
    auto digits = static_cast<std::uint64_t>(std::nearbyint(magnitude * scale));
    if (digits == 10'000'000 && decimals > 0) {  // 9.9999996 rounds up to a digit more
        digits /= 10;
        --decimals;
    }
    std::string text = std::to_string(digits);
    // Below 1 the seven digits are all after the point, behind zeros.
    if (static_cast<int>(text.size()) <= decimals)
        text.insert(0, static_cast<std::size_t>(decimals) - text.size() + 1, '0');
    const std::size_t point = text.size() - static_cast<std::size_t>(decimals);
    std::string fraction = text.substr(point);
    text.resize(point);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text.append(1, separator).append(fraction);
    if (value < 0.0f) text.insert(0, 1, '-');
    return text;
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
