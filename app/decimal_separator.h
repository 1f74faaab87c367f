#pragma once

namespace app {

// The decimal separator of the named locale; '.' for "C", "POSIX", an empty or null name, a
// locale that is not installed, or one whose separator is not a single ASCII character.
char decimalSeparatorFor(const char* localeName);

// The locale that names the user's number format: the first of LC_ALL, LC_NUMERIC and LANG that
// is set and not empty; null when none is.
const char* numericLocaleName();

// The decimal separator of the user's regional settings. The desktop asks once, at start, and
// hands it to the window.
char userDecimalSeparator();

}  // namespace app
