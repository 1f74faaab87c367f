#include "app/decimal_separator.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <langinfo.h>
#include <locale.h>

namespace app {

char decimalSeparatorFor(const char* localeName) {
    if (localeName == nullptr || localeName[0] == '\0' || std::strcmp(localeName, "C") == 0 ||
        std::strcmp(localeName, "POSIX") == 0) {
        return '.';
    }
    locale_t numeric = newlocale(LC_NUMERIC_MASK, localeName, locale_t{});
    if (numeric == locale_t{}) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    char separator = '.';
    // A label holds one plain character; a multi-byte separator cannot be put in a char.
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' &&
        static_cast<unsigned char>(radix[0]) < 0x80) {
        separator = radix[0];
    }
    freelocale(numeric);
    return separator;
}

const char* numericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return nullptr;
}

// The process's own C locale is left alone: the GUI toolkit changes it at start, and the
// separator must come from the user's settings, not from whatever the toolkit chose.
char userDecimalSeparator() {
    return decimalSeparatorFor(numericLocaleName());
}

}  // namespace app
