#pragma once

#include <string_view>

namespace palette {

// The number at the start of a colour line's field. Spaces, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits and at most one "." (whatever the locale);
// the first other character ends the number. No digit gives 0. There is no exponent and no radix
// prefix, and a long enough digit string gives infinity: the callers clamp.
double valor(std::string_view text);

}  // namespace palette
