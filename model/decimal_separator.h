#pragma once

namespace model {

// The decimal separator of the user's regional settings (LC_ALL, then LC_NUMERIC, then LANG).
// It is looked up on the first call and kept, so every share label of a run agrees.
char decimalSeparator();

// The decimal separator of the named locale; '.' for "C", "POSIX", an empty or null name, a
// locale that is not installed, or one whose separator is not a single ASCII character.
char decimalSeparatorFor(const char* localeName);

}  // namespace model
