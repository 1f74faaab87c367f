/*
 * Measures how far apart two colours look. The a* of both is first stretched by one factor taken
 * from their mean chroma, and chroma and hue are worked out again from the result. The differences
 * in lightness, chroma and hue are then divided by weights taken at the pair's mean, and joined
 * with a cross term that matters around blue hues. Screen colours are converted to Lab first.
 */
#include "model/ciede2000.h"

#include <cmath>
#include <numbers>

namespace model {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

double cosDegrees(double degrees) {
    return std::cos(degrees * kDegree);
}

// C^7 / (C^7 + 25^7), the weight that makes the formula treat greyish colours apart.
double seventhPowerShare(double chroma) {
    const double c7 = std::pow(chroma, 7.0);
    return c7 / (c7 + 6103515625.0);
}

// The hue angle in degrees, 0..360; 0 for a colour without chroma.
double hueDegrees(double b, double aPrime) {
    // With b at zero, a negative zero in aPrime would make atan2 give 180 degrees.
    if (b == 0.0 && aPrime == 0.0) return 0.0;
    const double h = std::atan2(b, aPrime) / kDegree;
    return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

double ciede2000(const Lab& first, const Lab& second) {
    const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2.0;
    // Near 0.5 for greyish pairs and near 0 for vivid ones; a mean chroma of 25 gives about 0.146.
    const double g = 0.5 * (1.0 - std::sqrt(seventhPowerShare(meanChroma)));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double c1 = std::hypot(a1, first.b);
    const double c2 = std::hypot(a2, second.b);
    const double h1 = hueDegrees(first.b, a1);
    const double h2 = hueDegrees(second.b, a2);

    const double deltaL = second.l - first.l;
    const double deltaC = c2 - c1;
    const bool bothChromatic = c1 * c2 != 0.0;
    double deltaH = 0.0;  // the hue difference in degrees, within -180..180
    if (bothChromatic) {
        deltaH = h2 - h1;
        // Takes the short way round the circle: from 350 to 10, -340 becomes 20.
        if (deltaH > 180.0) deltaH -= 360.0;
        if (deltaH < -180.0) deltaH += 360.0;
    }
    const double deltaBigH = 2.0 * std::sqrt(c1 * c2) * std::sin(deltaH * kDegree / 2.0);

    const double meanL = (first.l + second.l) / 2.0;
    const double meanC = (c1 + c2) / 2.0;
    double meanH = h1 + h2;  // with one hue undefined, the other stands alone
    if (bothChromatic) {
        if (std::fabs(h1 - h2) <= 180.0) {
            meanH = (h1 + h2) / 2.0;
        } else {
            // Averages across 0: 340 and 10 give 355, 350 and 20 give 5.
            meanH = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
        }
    }

    const double t = 1.0 - 0.17 * cosDegrees(meanH - 30.0) + 0.24 * cosDegrees(2.0 * meanH) +
                     0.32 * cosDegrees(3.0 * meanH + 6.0) - 0.20 * cosDegrees(4.0 * meanH - 63.0);
    const double rotation = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double rc = 2.0 * std::sqrt(seventhPowerShare(meanC));
    const double lightnessFromMiddle = (meanL - 50.0) * (meanL - 50.0);
    const double sl = 1.0 + 0.015 * lightnessFromMiddle / std::sqrt(20.0 + lightnessFromMiddle);
    const double sc = 1.0 + 0.045 * meanC;
    const double sh = 1.0 + 0.015 * meanC * t;
    const double rt = -std::sin(2.0 * rotation * kDegree) * rc;

    const double l = deltaL / sl;
    const double c = deltaC / sc;
    const double h = deltaBigH / sh;
    // The cross term cannot make the sum negative: rc is at most 2 and the sine in rt at most
    // 0.87, so rt stays above -2.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double colourDifference(Rgb first, Rgb second) {
    return ciede2000(toLab(first), toLab(second));
}

}  // namespace model
