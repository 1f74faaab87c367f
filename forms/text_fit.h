#pragma once

#include <string>
#include <string_view>

#include "forms/controls.h"

namespace forms {

// How a binding measures text in its own faces: the advance in device pixels of `text` in
// `font`'s face (or in the narrow face that stands in for it) at `pixels` device pixels high.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double advance(std::string_view text, const Font& font, int pixels,
                           bool narrow) const = 0;
};

// How a caption fits its label: in its own face, or squeezed sideways at its own height in the
// narrow face (it reads better in a narrow label than a tiny face), made smaller only below
// kLeastSqueeze of its width, where the digits would run into each other.
struct CaptionFit {
    static constexpr double kLeastSqueeze = 0.6;
    static constexpr int kSmallest = 6;  // pixels: no face is made smaller than this
    bool narrow = false;
    int pixels = 0;      // the face's size in device pixels
    double squeeze = 1;  // the horizontal scale, 1 for none
    friend bool operator==(const CaptionFit&, const CaptionFit&) = default;
};

// The caption of `label` at `scale` device pixels to a pixel of the design; it starts one pixel
// of the design in from the label's left edge.
CaptionFit fitCaption(const TextMeasure& measure, const Label& label, double scale);

// The line that a text box's face is sized to show whole: the longest of its text as designed
// (lines end with CR LF), by characters, the first of equals.
std::string longestLine(std::string_view text);

// The size in device pixels, from `pixels` down, at which `line` fits `room` pixels in `font`'s
// face: the face shrinks only if it must, and never below CaptionFit::kSmallest.
int fitLine(const TextMeasure& measure, std::string_view line, const Font& font, int pixels,
            double room);

}  // namespace forms
