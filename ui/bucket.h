#pragma once

#include "palette/palette.h"

namespace ui {

// The mixing bucket's inside across the window, in twips, within its one-pixel outline: the
// mixture fills it, and a black swatch draws its line across it.
inline constexpr palette::Bucket kBucketInside{3365, 4235};

}  // namespace ui
