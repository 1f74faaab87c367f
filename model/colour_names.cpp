#include "model/colour_names.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "model/ciede2000.h"
#include "model/cielab.h"

namespace model {

namespace {

struct Centre {
    std::uint32_t rgb;  // 0xRRGGBB, as the survey publishes it
    std::string_view name;
    bool achromatic;
};

// The survey's mean colour of each English name, with its Spanish name. "light blue" is celeste,
// the light part of Castilian azul that Uruguayan Spanish names on its own (Lillo et al., 2018).
// Beside the basic terms and their light and dark forms stand the bright and pale forms, which
// take the names of the basic term and of its light form, and the most named colours between
// categories: teal and turquoise between verde and azul, aqua and cyan with celeste, violet with
// morado and magenta with rosa oscuro. Without them a saturated blue green came out grey.
constexpr std::array<Centre, 49> kCentres = {{
    {0xffffff, "blanco", true},            // white
    {0xd8dcd6, "gris claro", true},        // light grey
    {0x929591, "gris", true},              // grey
    {0x363737, "gris oscuro", true},       // dark grey
    {0x000000, "negro", true},             // black
    {0xe50000, "rojo", false},             // red
    {0xff000d, "rojo", false},             // bright red
    {0xff474c, "rojo claro", false},       // light red
    {0x840000, "rojo oscuro", false},      // dark red
    {0xf97306, "naranja", false},          // orange
    {0xff5b00, "naranja", false},          // bright orange
    {0xfdaa48, "naranja claro", false},    // light orange
    {0xffa756, "naranja claro", false},    // pale orange
    {0xc65102, "naranja oscuro", false},   // dark orange
    {0xffff14, "amarillo", false},         // yellow
    {0xfffd01, "amarillo", false},         // bright yellow
    {0xfffe7a, "amarillo claro", false},   // light yellow
    {0xffff84, "amarillo claro", false},   // pale yellow
    {0xd5b60a, "amarillo oscuro", false},  // dark yellow
    {0x15b01a, "verde", false},            // green
    {0x01ff07, "verde", false},            // bright green
    {0x96f97b, "verde claro", false},      // light green
    {0xc7fdb5, "verde claro", false},      // pale green
    {0x033500, "verde oscuro", false},     // dark green
    {0x029386, "verde azulado", false},    // teal
    {0x06c2ac, "verde azulado", false},    // turquoise
    {0x0343df, "azul", false},             // blue
    {0x0165fc, "azul", false},             // bright blue
    {0x00035b, "azul oscuro", false},      // dark blue
    {0x95d0fc, "celeste", false},          // light blue
    {0xd0fefe, "celeste", false},          // pale blue
    {0x13eac9, "celeste", false},          // aqua
    {0x00ffff, "celeste", false},          // cyan
    {0x7e1e9c, "morado", false},           // purple
    {0xbe03fd, "morado", false},           // bright purple
    {0x9a0eea, "morado", false},           // violet
    {0xbf77f6, "morado claro", false},     // light purple
    {0xb790d4, "morado claro", false},     // pale purple
    {0x35063e, "morado oscuro", false},    // dark purple
    {0xff81c0, "rosa", false},             // pink
    {0xfe01b1, "rosa", false},             // bright pink
    {0xffd1df, "rosa claro", false},       // light pink
    {0xffcfdc, "rosa claro", false},       // pale pink
    {0xcb416b, "rosa oscuro", false},      // dark pink
    {0xc20078, "rosa oscuro", false},      // magenta
    {0x653700, "marrón", false},           // brown
    {0xad8150, "marrón claro", false},     // light brown
    {0xb1916e, "marrón claro", false},     // pale brown
    {0x341c02, "marrón oscuro", false},    // dark brown
}};

// Below it every grey of the survey named with a tint only ("bluish grey" 10.6, "pinkish grey"
// 11.0) stays grey, and above it lie all the chromatic centres (the palest, pale blue, at 15.3).
// It keeps CIEDE2000, made for small differences, from matching a near grey with a far
// saturated centre, which its hue terms allow.
constexpr double kGreyChroma = 12.0;

Lab centreLab(std::uint32_t rgb) {
    return toLab(Rgb{static_cast<std::uint8_t>(rgb >> 16),
                     static_cast<std::uint8_t>(rgb >> 8 & 0xFFu),
                     static_cast<std::uint8_t>(rgb & 0xFFu)});
}

}  // namespace

std::string_view colourName(Rgb colour) {
    const Lab lab = toLab(colour);
    const bool grey = std::hypot(lab.a, lab.b) < kGreyChroma;
    std::string_view best;
    double nearest = 0.0;
    for (const Centre& centre : kCentres) {
        if (grey && !centre.achromatic) continue;
        const double difference = ciede2000(lab, centreLab(centre.rgb));
        if (best.empty() || difference < nearest) {
            best = centre.name;
            nearest = difference;
        }
    }
    return best;
}

std::string seenAs(Vision vision, Rgb colour) {
    if (vision == Vision::normal) return {};
    std::string text(texts(vision).with);
    text += " se ve como ";
    text += colourName(simulate(vision, colour));
    return text;
}

}  // namespace model
