#pragma once

#include <cmath>
#include <iterator>
#include <string>

namespace forms {

// The scales that every picture is drawn at, in device pixels to a pixel of the design: its own
// size, then the same drawing made again at higher resolutions (assets/NAME_2x.xpm and so on).
inline constexpr double kDrawnScales[] = {1, 1.5, 2, 3, 4};

// The drawing a picture is shown from at `scale`: the one made for that scale; between two, the
// next one up, made smaller; above the largest, the largest, made bigger. Every binding shows
// the same drawing at the same scale.
inline double drawingFor(double scale) {
    for (const double drawn : kDrawnScales)
        if (drawn >= scale) return drawn;
    return kDrawnScales[std::size(kDrawnScales) - 1];
}

// The name of a drawing's file in assets/, without its extension: "eye", "eye_1.5x", "eye_2x".
inline std::string drawingName(const std::string& picture, double drawn) {
    if (drawn == 1) return picture;
    // In tenths, so that no floating-point formatting comes into the program for it.
    const int tenths = static_cast<int>(std::lround(drawn * 10));
    std::string scale = std::to_string(tenths / 10);
    if (tenths % 10 != 0) scale.append(".").append(std::to_string(tenths % 10));
    return picture + "_" + scale + "x";
}

// How many device pixels a side of `side` pixels of a drawing made at `drawn` takes at `scale`:
// its length in the design, at the scale, to the nearest pixel.
inline int shownSide(int side, double drawn, double scale) {
    const double design = std::floor(side / drawn + 0.5);
    return static_cast<int>(std::floor(design * scale + 0.5));
}

}  // namespace forms
