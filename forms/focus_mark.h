#pragma once

#include <algorithm>
#include <cmath>

namespace forms {

// The focus mark is a black ring with a white ring inside it, on whole device pixels, so that it
// stands out from any colour behind it. Each ring is 2 device pixels wide at 100 %, whatever the
// screen's density, and as much wider as the user's zoom draws the window bigger: 4 at 200 %.
inline int focusRingPixels(double zoom) {
    return std::max(2, static_cast<int>(std::floor(2 * zoom + 0.5)));
}

}  // namespace forms
