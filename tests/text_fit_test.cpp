// How captions and the text box fit, by one rule for every binding, with a measure of its own.
#include "forms/text_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/controls.h"

namespace {

// Every character as wide as half the face's size, a bold one a pixel wider; the narrow face at
// seven tenths of that.
class Measure final : public forms::TextMeasure {
public:
    double advance(std::string_view text, const forms::Font& font, int pixels,
                   bool narrow) const override {
        const double each = pixels / 2.0 + (font.bold ? 1 : 0);
        return static_cast<double>(text.size()) * each * (narrow ? 0.7 : 1);
    }
};

void design(forms::Label& l, const char* caption, int widthTwips) {
    l.place("Label", {0, 0, widthTwips, 255});
    l.designLook({}, {}, forms::Font{"MS Sans Serif", 8.25, false}, forms::Border::None, caption);
}

TEST(TextFit, ACaptionFitsInItsFaceOrSqueezedInTheNarrowOneOrSmallerBelowSixTenths) {
    struct Row {
        const char* name;
        const char* caption;
        int width;  // twips; the room is a pixel less
        double scale;
        forms::CaptionFit fit;
    };
    // 8.25 points is 11 pixels, 5.5 a character; 10 pixels of room at 165 twips.
    const Row rows[] = {
        {"fits as it is", "0", 165, 1, {false, 11, 1}},
        {"just fits", "12", 180, 1, {false, 11, 1}},
        {"narrow and squeezed", "255", 165, 1, {true, 11, 10 / 11.55}},
        {"narrow without a squeeze", "12", 165, 1, {true, 11, 1}},
        {"smaller below six tenths", "33,333", 165, 1, {true, 7, 10 / 14.7}},
        {"never below six pixels", "33,333333333", 165, 1, {true, 6, 10 / 25.2}},
        {"at twice the pixels, two pixels in", "255", 165, 2, {true, 22, 20 / 23.1}},
    };
    for (const Row& row : rows) {
        forms::Label l;
        design(l, row.caption, row.width);
        const forms::CaptionFit fit = forms::fitCaption(Measure{}, l, row.scale);
        EXPECT_EQ(fit.narrow, row.fit.narrow) << row.name;
        EXPECT_EQ(fit.pixels, row.fit.pixels) << row.name;
        EXPECT_DOUBLE_EQ(fit.squeeze, row.fit.squeeze) << row.name;
    }
}

TEST(TextFit, TheTextBoxIsSizedForItsLongestLineAndShrinksOnlyIfItMust) {
    EXPECT_EQ(forms::longestLine("uno\r\ntres tres\r\ndos dos\r\n"), "tres tres");
    EXPECT_EQ(forms::longestLine("abc\r\nxyz"), "abc") << "the first of equals";
    EXPECT_EQ(forms::longestLine("añoño\r\nabcdef"), "abcdef") << "by characters, not bytes";
    EXPECT_EQ(forms::longestLine(""), "");
    const forms::Font mono{"Courier New", 11.25, false};
    struct Row {
        const char* line;
        double room;
        int pixels;
    };
    const Row rows[] = {{"0123456789", 75, 15},
                        {"0123456789", 74, 14},
                        {"0123456789", 40, 8},
                        {"0123456789", 1, 6}};
    for (const Row& row : rows)
        EXPECT_EQ(forms::fitLine(Measure{}, row.line, mono, 15, row.room), row.pixels) << row.room;
}

}  // namespace
