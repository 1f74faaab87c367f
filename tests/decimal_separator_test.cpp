// The desktop's decimal separator, from the locale names of the environment.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "app/decimal_separator.h"

namespace {

constexpr const char* kCommaLocale = "es_ES.UTF-8";

// Asks the function under test itself: a name that is not installed yields a point, so the
// comparison is false and the test that needs a comma skips.
bool commaLocaleInstalled() {
    return app::decimalSeparatorFor(kCommaLocale) == ',';
}

constexpr const char* kNoCommaLocale =
    "locale es_ES.UTF-8 is not generated here (localedef -i es_ES -f UTF-8 es_ES.UTF-8)";

TEST(DecimalSeparator, IsAPointForLocalesWithoutOne) {
    // A null name, an empty one and one that no system has must all end at a point, like the plain
    // C locales.
    const char* const names[] = {nullptr, "", "C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"};
    for (const char* name : names) {
        EXPECT_EQ(app::decimalSeparatorFor(name), '.') << (name ? name : "(null)");
    }
}

// Sets the three variables for the life of the object and puts back what they held before.
class Environment final {
public:
    // A null argument leaves that variable unset during the object's life, while "" sets it to an
    // empty string; the table below has rows for both.
    Environment(const char* lcAll, const char* lcNumeric, const char* lang) {
        put("LC_ALL", lcAll, saved_[0]);
        put("LC_NUMERIC", lcNumeric, saved_[1]);
        put("LANG", lang, saved_[2]);
    }
    // A copy would run the destructor a second time and put the old values back while the first
    // object was still in use.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        restore("LC_ALL", saved_[0]);
        restore("LC_NUMERIC", saved_[1]);
        restore("LANG", saved_[2]);
    }

private:
    // The old value is copied into a string before the variable changes, because the pointer from
    // getenv may not survive setenv or unsetenv. A variable that was not set leaves `saved` empty,
    // which later unsets it again.
    static void put(const char* variable, const char* value, std::optional<std::string>& saved) {
        if (const char* old = ::getenv(variable)) saved = old;
        restore(variable, value ? std::optional<std::string>(value) : std::nullopt);
    }
    static void restore(const char* variable, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(variable, value->c_str(), 1);
        } else {
            ::unsetenv(variable);
        }
    }

    // In the order LC_ALL, LC_NUMERIC, LANG, which the constructor and the destructor must share.
    std::optional<std::string> saved_[3];
};

TEST(DecimalSeparator, ComesFromLcAllThenLcNumericThenLang) {
    // The rows that expect a comma cannot pass without this locale.
    if (!commaLocaleInstalled()) GTEST_SKIP() << kNoCommaLocale;
    struct Row {
        const char* name;
        const char *lcAll, *lcNumeric, *lang;
        char separator;
    };
    const Row rows[] = {
        {"nothing set", nullptr, nullptr, nullptr, '.'},
        {"LANG alone", nullptr, nullptr, kCommaLocale, ','},
        {"LC_NUMERIC over LANG", nullptr, kCommaLocale, "C", ','},
        {"LC_ALL over LC_NUMERIC", "C", kCommaLocale, kCommaLocale, '.'},
        {"an empty LC_ALL is skipped", "", kCommaLocale, "C", ','},
        {"an empty LANG counts as unset", nullptr, nullptr, "", '.'},
        // The first name set decides, even when it names no installed locale.
        {"a locale not installed gives a point", "xx_NOWHERE.UTF-8", nullptr, kCommaLocale, '.'},
    };
    for (const Row& row : rows) {
        // Made anew for each row and destroyed at the end of the pass, so no row sees the
        // variables of the one before. It has to be alive while the separator is asked for.
        const Environment environment(row.lcAll, row.lcNumeric, row.lang);
        EXPECT_EQ(app::userDecimalSeparator(), row.separator) << row.name;
    }
}

}  // namespace
