/*
 * Checks the text of the information box twice over: as the raw Windows-1252 bytes of its file and
 * as the UTF-8 made from them. The file is read once, in binary, and cut into lines by a splitter
 * that counts stray line ends instead of repairing them. The layout tests then ask for lines by
 * number, and assert the count of 75 first, since every heading is tied to its line. The
 * conversion is checked byte by byte in a table, and last the converted text is measured against
 * the raw file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/theory_text.h"

namespace {

// The text box shows the file as it is, so its layout is checked on the raw bytes.
struct TheoryFile {
    std::string bytes;
    std::vector<std::string> lines;  // without their CR LF
    // A lone CR or LF is counted here and left out of the line it stood in; it does not end that
    // line.
    int loneCarriageReturns = 0;
    int loneLineFeeds = 0;
    // Stays true for an empty file, and turns false when characters remain after the last CR LF.
    bool lastLineEnded = true;
};

// One pass over the bytes: CR LF closes a line, a stray CR or LF is counted, and any other byte
// joins the line. "a\r\nb\nc" gives the lines "a" and "bc", one lone line feed and lastLineEnded
// false.
TheoryFile split(std::string bytes) {
    TheoryFile file;
    file.bytes = std::move(bytes);
    std::string line;
    // Reads from the member, since the parameter has just been moved from.
    const std::string& b = file.bytes;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // A CR that is the very last byte has no partner, so it falls through to the lone count.
        if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n') {
            file.lines.push_back(line);
            line.clear();
            // Steps over the LF of the pair, which would otherwise be counted as a lone one.
            ++i;
        } else if (b[i] == '\r') {
            ++file.loneCarriageReturns;
        } else if (b[i] == '\n') {
            ++file.loneLineFeeds;
        } else {
            line += b[i];
        }
    }
    // A file that ends in CR LF leaves nothing here, so "a\r\n" is one line and not two.
    if (!line.empty()) {
        file.lines.push_back(line);
        file.lastLineEnded = false;
    }
    return file;
}

// Read on the first call and shared by the tests after it. A missing file gives no bytes and no
// lines rather than an error, so the tests assert on the contents.
const TheoryFile& theoryFile() {
    static const TheoryFile file = [] {
        // VELMO_SOURCE_DIR has to be a string literal, joined to the path beside it. Without the
        // binary flag Windows would turn each CR LF into LF, and no line would be found.
        std::ifstream in(VELMO_SOURCE_DIR "/assets/informacion.txt", std::ios::binary);
        return split(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    return file;
}

// Line numbers count from 1, as an editor shows them.
const std::string& line(std::size_t number) {
    // at() throws for a number past the end, and for 0, which wraps round to a huge index.
    return theoryFile().lines.at(number - 1);
}

bool isSpanishLetter(unsigned char byte) {
    // á é í ó ú ü ñ and their capitals in Windows-1252; a UTF-8 file would show 0xC3 lead bytes.
    constexpr std::string_view letters = "\xE1\xE9\xED\xF3\xFA\xFC\xF1\xC1\xC9\xCD\xD3\xDA\xDC\xD1";
    return letters.find(static_cast<char>(byte)) != std::string_view::npos;
}

TEST(TheoryText, IsSeventyFiveCrLfLinesOf2310Bytes) {
    const TheoryFile& file = theoryFile();
    // Stops here, so that a missing file gives one clear message and not a row of wrong counts.
    ASSERT_FALSE(file.bytes.empty()) << "assets/informacion.txt is missing or empty";
    EXPECT_EQ(file.bytes.size(), 2310u);
    EXPECT_EQ(file.lines.size(), 75u);
    EXPECT_EQ(file.loneCarriageReturns, 0);
    EXPECT_EQ(file.loneLineFeeds, 0);
    EXPECT_TRUE(file.lastLineEnded) << "the last line needs its CR LF too";
}

TEST(TheoryText, LinesFitTheBoxInWindows1252) {
    const TheoryFile& file = theoryFile();
    ASSERT_EQ(file.lines.size(), 75u);
    const std::set<std::size_t> blank = {2, 4, 22, 24, 43, 44, 46, 48, 55, 57};
    int fullLines = 0;
    for (std::size_t n = 1; n <= file.lines.size(); ++n) {
        SCOPED_TRACE("line " + std::to_string(n) + ": \"" + line(n) + "\"");
        EXPECT_LE(line(n).size(), 38u);
        // Works both ways: a listed line must be empty, and an empty line must be listed.
        EXPECT_EQ(line(n).empty(), blank.count(n) == 1);
        for (const char c : line(n)) {
            // Where char is signed the accented letters are negative, and would fail the range
            // test and print wrongly.
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE((byte >= 0x20 && byte <= 0x7E) || isSpanishLetter(byte))
                << "byte 0x" << std::hex << int(byte);
        }
        if (line(n).size() == 37) ++fullLines;
    }
    // The prose is justified by hand to 37 columns; only paragraph ends fall short.
    EXPECT_GE(fullLines, 40);
}

enum class Match { whole, start };

struct HeadingRow {
    const char* name;
    std::size_t line;
    std::string_view text;
    Match match;
};

TEST(TheoryText, HeadingsAndParagraphsOpenOnTheirLines) {
    // A hexadecimal escape runs on as long as hexadecimal digits follow. "\xF3n" ends at the n,
    // but a letter from a to f there would be swallowed and need a split literal.
    const HeadingRow rows[] = {
        {"additive_section", 1, "MEZCLA ADITIVA.", Match::whole},
        {"properties", 3, "1. Propiedades del color.", Match::whole},
        {"luminance", 5, "  A) Luminancia.", Match::whole},
        {"saturation", 12, "  B) Saturaci\xF3n.", Match::whole},
        {"hue", 18, "  C) Matiz.", Match::whole},
        {"additive_mechanism", 23, "2. El mecanismo de la mezcla.", Match::whole},
        {"additive_a", 25, "  A) El ojo no ", Match::start},
        {"additive_b", 33, "  B) ", Match::start},
        {"additive_c", 39, "  C) ", Match::start},
        {"subtractive_section", 45, "MEZCLA SUSTRACTIVA", Match::whole},
        {"reflection", 47, "1. Reflexi\xF3n de luz en los cuerpos.", Match::whole},
        {"reflection_paragraph", 49, "  ", Match::start},
        {"subtractive_mechanism", 56, "2. El mecanismo de la mezcla.", Match::whole},
        {"subtractive_a", 58, "  A) ", Match::start},
        {"subtractive_b", 64, "  B) ", Match::start},
        {"subtractive_c", 70, "  C) ", Match::start},
    };
    // With a line more or less the rows below would point at the wrong lines, or past the end.
    ASSERT_EQ(theoryFile().lines.size(), 75u);
    for (const HeadingRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string& text = line(row.line);
        if (row.match == Match::whole) {
            EXPECT_EQ(text, row.text);
        } else {
            // A line shorter than the opening gives a shorter piece, which is a mismatch and not
            // an error.
            EXPECT_EQ(text.substr(0, row.text.size()), row.text);
            // The prose follows the opening at once, not after more blanks.
            ASSERT_GT(text.size(), row.text.size());
            EXPECT_NE(text[row.text.size()], ' ');
        }
    }
}

// The text box shows UTF-8: each byte of the file becomes the character that Windows-1252 gives it.
TEST(Windows1252ToUtf8, GivesEachByteItsCharacter) {
    struct Row {
        const char* name;
        // A view and not a char pointer, because the row with a NUL needs its length of 3 given.
        std::string_view bytes;
        std::string_view utf8;
    };
    const Row rows[] = {
        {"ascii_and_line_ends", "Matiz.\r\n", "Matiz.\r\n"},
        {"a_acute", "\xE1", "á"},
        {"e_acute", "\xE9", "é"},
        {"i_acute", "\xED", "í"},
        {"o_acute", "\xF3", "ó"},
        {"u_acute", "\xFA", "ú"},
        {"u_diaeresis", "\xFC", "ü"},
        {"n_tilde", "\xF1", "ñ"},
        {"capitals", "\xC1\xC9\xCD\xD3\xDA\xDC\xD1", "ÁÉÍÓÚÜÑ"},
        {"opening_marks", "\xBF\xA1", "¿¡"},
        {"ordinals_and_degree", "\xAA\xBA\xB0", "ªº°"},
        {"no_break_space", "\xA0", "\u00A0"},
        {"last_byte", "\xFF", "ÿ"},
        {"in_a_word", "Saturaci\xF3n", "Saturación"},
        // Where Windows-1252 differs from Latin-1.
        {"euro", "\x80", "€"},
        {"quotes", "\x91\x92\x93\x94", "‘’“”"},
        {"dashes_and_ellipsis", "\x96\x97\x85", "–—…"},
        {"bullet", "\x95", "•"},
        {"s_caron_and_y_diaeresis", "\x8A\x9F", "ŠŸ"},
        {"undefined_bytes", "\x81\x8D\x8F\x90\x9D", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"nul", std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ui::windows1252ToUtf8(row.bytes), row.utf8);
    }
}

// The text as the box shows it: the file's lines with their Spanish letters in UTF-8.
TEST(TheoryText, ShowsTheFileInUtf8) {
    // ASCII keeps one byte a character, so the 2310 bytes of the file must come out as 2326.
    const std::string text = ui::theoryText();
    const struct {
        const char* name;
        std::string_view line;
    } lines[] = {
        {"first_heading", "MEZCLA ADITIVA.\r\n\r\n1. Propiedades del color.\r\n"},
        {"o_acute_in_a_heading", "\r\n  B) Saturación.\r\n"},
        {"second_section", "\r\nMEZCLA SUSTRACTIVA\r\n"},
        {"o_acute_in_a_numbered_heading", "\r\n1. Reflexión de luz en los cuerpos.\r\n"},
    };
    // The line ends are part of what is searched for, which ties each heading to a whole line and
    // not to words inside the prose.
    for (const auto& row : lines) {
        EXPECT_NE(text.find(row.line), std::string::npos) << row.name;
    }
    // The file's sixteen accented letters take two bytes each.
    EXPECT_EQ(text.size(), theoryFile().bytes.size() + 16);
}

}  // namespace
