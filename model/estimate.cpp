#include "model/estimate.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// 100 times a raw amount as a whole number of ink. Colours within 0..255 give 0..100 anyway;
// the bounds (and a raw amount that is not a number counting as 0) keep any other input within
// what the ink bars can take.
std::int16_t amount(double raw) {
    if (raw < 0.0) raw = 0.0;
    const double rounded = std::nearbyint(100.0 * raw);
    if (!(rounded >= 0.0)) return 0;
    return static_cast<std::int16_t>(std::min(rounded, 100.0));
}

}  // namespace

tintas estimartintas(double r, double g, double b) {
    if (r == g && r == b) {
        if (r == 0.0) return {100, 100, 100, regla::negro};
        return {0, 0, 0, regla::gris};
    }

    // The 0.001 keeps the total, a divisor, above zero for every colour of 0 or more.
    constexpr double kSmall = 0.001;
    constexpr double kFull = 255.0;

    const double lr = (kSmall + r) / kFull;
    const double lg = (kSmall + g) / kFull;
    const double lb = (kSmall + b) / kFull;

    const double t = ((kSmall + r) + g) + b;
    const double sr = r / t;
    const double sg = g / t;
    const double sb = b / t;

    // Each ink reflects two lights and takes away the third, in proportion to its brightness:
    // magenta reflects red and blue, yellow red and green, cyan blue and green.
    const double magenta = (sr + sb) - (sg * lg);
    const double yellow = (sr + sg) - (sb * lb);
    const double cyan = (sb + sg) - (sr * lr);

    return {amount(cyan), amount(yellow), amount(magenta), regla::estimacion};
}

}  // namespace model
