// Colour words, and the system colours as a binding without a desktop theme shows them.
#include "forms/colour_word.h"

#include <gtest/gtest.h>

namespace {

using forms::ColourWord;

TEST(ColourWord, SystemColoursInTheStandardLightSchemeAndTheProgramsOwnAsTheyAre) {
    struct Row {
        const char* name;
        ColourWord word;
        ColourWord shown;
    };
    // Red sits in the low byte of a word, so 255, 128, 0 becomes 0x0080FF: blue 00, green 80, red
    // FF. A word with the top bit set names a system colour instead; the last row has that bit
    // clear and must come back unchanged.
    const Row rows[] = {
        {"window background", ColourWord{0x80000005u}, ColourWord{0xFFFFFFu}},
        {"window frame", forms::system_colour::windowFrame, ColourWord{0x767676u}},
        {"window text", forms::system_colour::windowText, ColourWord{0}},
        {"button face", forms::system_colour::buttonFace, ColourWord{0xEFEFEFu}},
        {"button text", forms::system_colour::buttonText, ColourWord{0}},
        {"one the window does not use", ColourWord{0x80000001u}, ColourWord{0}},
        {"the program's orange", ColourWord::fromRgb(255, 128, 0), ColourWord{0x0080FFu}},
    };
    // Comparing the plain words makes a failure print numbers, with the row's name beside them.
    for (const Row& row : rows)
        EXPECT_EQ(forms::system_colour::standard(row.word).word(), row.shown.word()) << row.name;
}

}  // namespace
