#pragma once

#include "forms/pixels.h"

namespace forms {

// The focus mark is a black ring with a white ring inside it, on whole device pixels, so that it
// stands out from any colour behind it. Each ring is two pixels of the design wide: the mark keeps
// its look at every scale.
inline int focusRingPixels(double scale) {
    return designPixels(2, scale);
}

}  // namespace forms
