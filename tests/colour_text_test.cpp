// Whether a file the user picks can stand as "colora": a text of colour lines, or the reason why
// not, one row a kind of file that a class hands the page by mistake.
#include "palette/colour_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
    const char* name;
    std::string bytes;
    bool truncated;
    std::string why;  // a part of the reason, or "" when the file is taken
};

std::string noise() {
    std::string bytes;
    for (int i = 0; i < 4000; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
    return bytes;
}

// The 22 lines the palette shows, so that a file cut at the read limit still has them whole.
std::string twentyTwo() {
    std::string bytes;
    for (int i = 0; i < 22; ++i) bytes += " " + std::to_string(i) + ", 2, 3\r\n";
    return bytes;
}

TEST(ColourText, TakesColourLinesAndRefusesTheRest) {
    const Row rows[] = {
        {"the_writers_lines", " 255, 128, 0\r\n 0, 0, 0\r\n", false, ""},
        {"hand_written", "255,128,0\n\t1 , 2 ,3.5\n-4, +5, .5", false, ""},
        {"one_colour_among_notes", "mis colores\n 1, 2, 3\n", false, ""},
        {"empty", "", false, ""},
        {"byte_order_mark", "\xEF\xBB\xBF 1, 2, 3\r\n", false, ""},
        {"cut_inside_a_character", twentyTwo() + "\xC3\xA9\xC3", true, ""},
        {"random_bytes", noise(), false, "no es un archivo de texto"},
        {"gzip", "\x1F\x8B\x08\x00" + noise(), false, "comprimido o un documento"},
        {"zip_or_office_document", std::string("PK\x03\x04", 4) + "word/", false,
         "comprimido o un documento"},
        {"ascii_pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n", false,
         "comprimido o un documento"},
        {"rtf", "{\\rtf1\\ansi 1, 2, 3}", false, "comprimido o un documento"},
        {"nul_bytes", std::string(" 1, 2, 3\r\n\0\0\r\n", 14), false, "bytes de control"},
        {"latin_1", " 1, 2, 3\r\ncaf\xE9\r\n", false, "no son texto UTF-8"},
        {"no_colour_line", "Comprar pintura, roja, azul\nLunes\n", false, "ninguna de sus líneas"},
        {"two_numbers", " 1, 2\n", false, "ninguna de sus líneas"},
        {"utf16", std::string("\xFF\xFE 1\0,\0", 6), false, "UTF-16"},
        {"one_line_past_the_limit", " 1, 2, 3", true, "demasiado grande"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string why = palette::whyNotColours(row.bytes, row.truncated);
        if (row.why.empty()) {
            EXPECT_EQ(why, "");
        } else {
            EXPECT_NE(why.find(row.why), std::string::npos) << why;
        }
    }
}

}  // namespace
