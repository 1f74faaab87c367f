#pragma once

// How the screen's colours look to eyes with a missing cone type, or with none, after Machado,
// Oliveira and Fernandes (2009) at full severity, and what the window says about each view.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/srgb.h"

namespace model {

enum class Vision { normal, protanopia, deuteranopia, tritanopia, acromatopsia };

// In the order a menu offers them.
inline constexpr std::array<Vision, 5> visions = {Vision::normal, Vision::protanopia,
                                                  Vision::deuteranopia, Vision::tritanopia,
                                                  Vision::acromatopsia};

struct VisionTexts {
    std::string_view name;         // the menu's entry: "Protanopía"
    std::string_view word;         // the command line's: --vision protanopia
    std::string_view note;         // the note that stays while the view is on; empty for normal
    std::string_view with;         // "con protanopía", as a colour's name says how it is seen
    std::string_view explanation;  // two or three sentences for the class
};

const VisionTexts& texts(Vision vision);

// The view a command-line word names, exactly as `texts(v).word` spells it.
std::optional<Vision> visionFromWord(std::string_view word);

// The colour as that eye sees it: the model's matrix (or, with no cones, the relative luminance
// as a grey) applied to the linear light, held within the screen's range and rounded to the
// nearest 8-bit value. The normal view gives the colour itself.
Rgb simulate(Vision vision, Rgb colour);

// The same view for many colours, as whole pictures need: gives exactly what `simulate` gives,
// from a table of the 256 linear values and of the 255 light levels at which the 8-bit value
// steps up, built once (about a third of a millisecond) and kept by whoever draws.
class VisionFilter final {
public:
    explicit VisionFilter(Vision vision);

    Vision vision() const { return vision_; }
    Rgb operator()(Rgb colour) const;

private:
    std::uint8_t encode(double light) const;

    Vision vision_;
    std::array<double, 256> linear_{};
    std::array<double, 256> steps_{};  // steps_[k]: the least light shown as k + 1; then 2
    // Where to start looking in steps_ for a light, by the light's 1/kCells: the 8-bit values
    // lie at least 1/3295 apart in light, so from there at most two steps remain to pass.
    static constexpr int kCells = 4096;
    std::array<std::uint8_t, kCells + 1> start_{};
};

}  // namespace model
