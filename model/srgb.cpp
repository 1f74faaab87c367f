#include "model/srgb.h"

#include <algorithm>
#include <cmath>

namespace model {

double toLinear(std::uint8_t component) {
    const double level = component / 255.0;
    return level <= 0.04045 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4);
}

LinearRgb toLinear(Rgb colour) {
    return {toLinear(colour.r), toLinear(colour.g), toLinear(colour.b)};
}

std::uint8_t fromLinear(double light) {
    // A value that is not a number has no light to show: it is black, as a negative one is.
    const double held = light > 0.0 ? std::min(light, 1.0) : 0.0;
    const double level =
        held <= 0.0031308 ? 12.92 * held : 1.055 * std::pow(held, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(level * 255.0), 0.0, 255.0));
}

Rgb fromLinear(const LinearRgb& light) {
    return {fromLinear(light.r), fromLinear(light.g), fromLinear(light.b)};
}

}  // namespace model
