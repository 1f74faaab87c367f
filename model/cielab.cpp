#include "model/cielab.h"

#include <cmath>

namespace model {

namespace {

// The CIE's function of a tristimulus ratio, with its exact constants: a cube root above
// (6/29)^3 and the straight line that meets it there below.
double f(double ratio) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    return ratio > kEpsilon ? std::cbrt(ratio) : (kKappa * ratio + 16.0) / 116.0;
}

}  // namespace

Lab toLab(const LinearRgb& light) {
    // The sRGB primaries in CIE XYZ; the white is the sum of each row, so the screen's white has
    // no a* and no b*.
    const double x = 0.4124 * light.r + 0.3576 * light.g + 0.1805 * light.b;
    const double y = 0.2126 * light.r + 0.7152 * light.g + 0.0722 * light.b;
    const double z = 0.0193 * light.r + 0.1192 * light.g + 0.9505 * light.b;
    constexpr double kWhiteX = 0.4124 + 0.3576 + 0.1805;
    constexpr double kWhiteY = 0.2126 + 0.7152 + 0.0722;
    constexpr double kWhiteZ = 0.0193 + 0.1192 + 0.9505;
    const double fx = f(x / kWhiteX);
    const double fy = f(y / kWhiteY);
    const double fz = f(z / kWhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Lab toLab(Rgb colour) {
    return toLab(toLinear(colour));
}

}  // namespace model
