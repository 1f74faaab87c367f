#pragma once

// Colours of the screen: 8-bit sRGB components and the IEC 61966-2-1 transfer between them and
// linear light, in which light adds up and the eye's models are written.

#include <cstdint>

namespace model {

// An 8-bit sRGB colour.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    // The colour word of the program's controls and of `mezcla`: red + 256 * green + 65536 * blue.
    static constexpr Rgb fromWord(std::uint32_t word) {
        return {static_cast<std::uint8_t>(word & 0xFFu),
                static_cast<std::uint8_t>(word >> 8 & 0xFFu),
                static_cast<std::uint8_t>(word >> 16 & 0xFFu)};
    }
    constexpr std::uint32_t word() const {
        return std::uint32_t{r} | std::uint32_t{g} << 8 | std::uint32_t{b} << 16;
    }

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Light in linear sRGB, each component 0..1 for colours of the screen.
struct LinearRgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

// The linear light of one 8-bit component.
double toLinear(std::uint8_t component);
LinearRgb toLinear(Rgb colour);

// The 8-bit component whose light is nearest to `light` on the screen's scale: the value is held
// within 0..1 and its encoded level rounded to the nearest of the 256.
std::uint8_t fromLinear(double light);
Rgb fromLinear(const LinearRgb& light);

}  // namespace model
