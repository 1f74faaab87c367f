#include "model/vision.h"

#include <algorithm>

namespace model {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear sRGB; rows give red, green
// and blue out.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};
constexpr Matrix kIdentity = {{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
// With no cones only luminance is left: the relative luminance of IEC 61966-2-1 in every row.
constexpr Matrix kAcromatopsia = {
    {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

const Matrix& matrix(Vision vision) {
    switch (vision) {
        case Vision::protanopia:
            return kProtanopia;
        case Vision::deuteranopia:
            return kDeuteranopia;
        case Vision::tritanopia:
            return kTritanopia;
        case Vision::acromatopsia:
            return kAcromatopsia;
        case Vision::normal:
            break;
    }
    return kIdentity;
}

// One output component; the filter repeats exactly these operations in this order.
double row(const std::array<double, 3>& m, double r, double g, double b) {
    return m[0] * r + m[1] * g + m[2] * b;
}

constexpr std::array<VisionTexts, 5> kTexts = {{
    {"Visión normal", "normal", "", "",
     "El ojo tiene tres tipos de conos: unos captan sobre todo la luz roja, otros la verde y otros "
     "la azul. Cada color que vemos es la mezcla de lo que captan los tres."},
    {"Protanopía", "protanopia", "Vista: protanopía", "con protanopía",
     "Faltan los conos que captan la luz roja. El rojo se ve oscuro y se confunde con el verde, "
     "el marrón y el amarillo oscuro. Alrededor de 8 de cada 100 hombres y 1 de cada 200 mujeres "
     "confunden el rojo y el verde de una de estas formas."},
    {"Deuteranopía", "deuteranopia", "Vista: deuteranopía", "con deuteranopía",
     "Faltan los conos que captan la luz verde. El rojo y el verde se confunden, aunque el rojo no "
     "se oscurece. Es la forma más frecuente de confundir el rojo y el verde, que afecta a "
     "alrededor de 8 de cada 100 hombres y 1 de cada 200 mujeres."},
    {"Tritanopía", "tritanopia", "Vista: tritanopía", "con tritanopía",
     "Faltan los conos que captan la luz azul. El azul se confunde con el verde, y el amarillo con "
     "el rosa. Es muy rara: la tiene menos de 1 persona de cada 10 000, tanto hombres como "
     "mujeres."},
    {"Acromatopsia", "acromatopsia", "Vista: acromatopsia", "con acromatopsia",
     "No funciona ningún tipo de cono y solo ven los bastones, que no distinguen colores: todo se "
     "ve en grises, de claro a oscuro. Es muy rara, alrededor de 1 persona de cada 30 000."},
}};

}  // namespace

const VisionTexts& texts(Vision vision) {
    return kTexts[static_cast<std::size_t>(vision)];
}

std::optional<Vision> visionFromWord(std::string_view word) {
    for (const Vision vision : visions) {
        if (texts(vision).word == word) return vision;
    }
    return std::nullopt;
}

Rgb simulate(Vision vision, Rgb colour) {
    if (vision == Vision::normal) return colour;
    const Matrix& m = matrix(vision);
    const LinearRgb in = toLinear(colour);
    return fromLinear(LinearRgb{row(m[0], in.r, in.g, in.b), row(m[1], in.r, in.g, in.b),
                                row(m[2], in.r, in.g, in.b)});
}

VisionFilter::VisionFilter(Vision vision) : vision_(vision) {
    for (int k = 0; k < 256; ++k) linear_[k] = toLinear(static_cast<std::uint8_t>(k));
    // The value fromLinear gives steps from k to k + 1 somewhere between the lights of k and
    // k + 1; halving that interval down to neighbouring doubles finds the least light of k + 1,
    // so the table rounds exactly as fromLinear does.
    for (int k = 0; k < 255; ++k) {
        double below = linear_[k];
        double above = linear_[k + 1];
        for (;;) {
            const double middle = below + (above - below) / 2.0;
            if (middle <= below || middle >= above) break;
            (fromLinear(middle) > k ? above : below) = middle;
        }
        steps_[k] = above;
    }
    steps_[255] = 2.0;  // above any light held within 0..1: the search ends there
    // A cell starts at the value of the light just below it, so no light of the cell is below
    // its start.
    for (int cell = 0; cell <= kCells; ++cell) {
        const double light = (cell - 1) / static_cast<double>(kCells);
        start_[cell] = static_cast<std::uint8_t>(
            std::upper_bound(steps_.begin(), steps_.begin() + 255, light) - steps_.begin());
    }
}

std::uint8_t VisionFilter::encode(double light) const {
    const double held = light > 0.0 ? std::min(light, 1.0) : 0.0;
    int k = start_[static_cast<std::size_t>(held * kCells)];
    while (steps_[k] <= held) ++k;
    return static_cast<std::uint8_t>(k);
}

Rgb VisionFilter::operator()(Rgb colour) const {
    if (vision_ == Vision::normal) return colour;
    const Matrix& m = matrix(vision_);
    const double r = linear_[colour.r];
    const double g = linear_[colour.g];
    const double b = linear_[colour.b];
    return {encode(row(m[0], r, g, b)), encode(row(m[1], r, g, b)), encode(row(m[2], r, g, b))};
}

}  // namespace model
