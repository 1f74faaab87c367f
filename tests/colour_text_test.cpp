// Whether a file the user picks can stand as "colora": a text of colour lines, or the reason why
// not, one row a kind of file that a class hands the page by mistake.
#include "palette/colour_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row for both checks, whyNotColours and whyNotExamples; truncated says that bytes holds
// only the beginning of a larger file.
struct Row {
    const char* name;
    std::string bytes;
    bool truncated;
    std::string why;  // a part of the reason, or "" when the file is taken
};

// Looks random but is the same on every run. Since 251 is prime and does not divide 7919, each
// stretch of 251 bytes holds every value from 0 to 250 once, control bytes and invalid UTF-8
// included. The product stays below 32 million, well within int.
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
    // The expected reasons also fix which check wins. Gzip's opening bytes followed by noise must
    // be called compressed, not merely "not text", and UTF-16 must be named although its zero
    // bytes are control bytes too. The RTF row is refused even though it contains three numbers. A
    // broken last character is forgiven only when the file was cut: the lone \xC3 passes with
    // truncated set, while the Latin-1 \xE9 in a complete file does not.
    const Row rows[] = {
        {"the_writers_lines", " 255, 128, 0\r\n 0, 0, 0\r\n", false, ""},
        {"hand_written", "255,128,0\n\t1 , 2 ,3.5\n-4, +5, .5", false, ""},
        {"one_colour_among_notes", "mis colores\n 1, 2, 3\n", false, ""},
        {"empty_as_a_download_of_nothing", "", false, "está vacío"},
        {"only_line_ends", "\r\n\r\n", false, "ninguna de sus líneas"},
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

// Line i is " i, 2, 3" with CR LF, so every line is a valid colour and no two are alike.
std::string lines(int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += " " + std::to_string(i) + ", 2, 3\r\n";
    return bytes;
}

TEST(ColourText, ATeachersExamplesHoldTheElevenLinesTheyShow) {
    // Eleven lines are the minimum and more are accepted; ten are refused with both numbers in the
    // reason. The row of words has eleven lines on purpose, so that the count cannot be what
    // refuses it. A byte order mark does not spoil the first line.
    const Row rows[] = {
        {"eleven", lines(11), false, ""},
        {"more_than_eleven", lines(30), false, ""},
        {"byte_order_mark_and_eleven", "\xEF\xBB\xBF" + lines(11), false, ""},
        {"ten", lines(10), false, "solo tiene 10 de las 11 líneas"},
        {"empty", "", false, "está vacío"},
        {"a_picture", "\x89PNG\r\n\x1a\n", false, "comprimido o un documento"},
        {"no_colour_line", "uno\ndos\ntres\ncuatro\ncinco\nseis\nsiete\nocho\nnueve\ndiez\nonce\n",
         false, "ninguna de sus líneas"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string why = palette::whyNotExamples(row.bytes, row.truncated);
        if (row.why.empty()) {
            EXPECT_EQ(why, "");
        } else {
            EXPECT_NE(why.find(row.why), std::string::npos) << why;
        }
    }
}

// What a pupil reads before and after a load: how many colours each side holds, and that the
// saved ones stay when nothing is loaded.
TEST(ColourText, ALoadAsksFirstWhenItWouldReplaceSavedColours) {
    // held is the number of colours already saved, or -1 when they could not be read. The three
    // texts are compared whole, because number and verb change together in Spanish.
    struct PlanRow {
        const char* name;
        std::string bytes;
        int held;
        std::string refused, question, kept;
    };
    // With nothing saved, or nothing readable, all three texts are empty and the load needs no
    // question. Otherwise a usable file gives a question plus the note for a "no", and an unusable
    // one gives only the refusal. 25 lines are announced as more than 22, the number the palette
    // shows, not as 25.
    const PlanRow rows[] = {
        {"nothing_saved_nothing_asked", lines(3), 0, "", "", ""},
        {"saved_colours_unreadable", lines(3), -1, "", "", ""},
        {"three_over_five", lines(3), 5, "",
         "«mis colores» trae 3 colores. Si lo cargas, ocuparán el lugar de los 5 colores guardados "
         "en este navegador. ¿Lo cargas?",
         "no se ha cargado «mis colores»: siguen los 5 colores guardados"},
        {"one_over_one", lines(1), 1, "",
         "«mis colores» trae 1 color. Si lo cargas, ocupará el lugar del color guardado en este "
         "navegador. ¿Lo cargas?",
         "no se ha cargado «mis colores»: sigue el color guardado"},
        {"more_than_the_palette_shows", lines(25), 2, "",
         "«mis colores» trae más de 22 colores (se verán los 22 primeros). Si lo cargas, ocuparán "
         "el lugar de los 2 colores guardados en este navegador. ¿Lo cargas?",
         "no se ha cargado «mis colores»: siguen los 2 colores guardados"},
        {"an_empty_download_is_refused_before_asking", "", 5,
         "no se ha cargado «mis colores»: está vacío, no tiene ningún color; los colores guardados "
         "siguen como estaban",
         "", ""},
    };
    for (const PlanRow& row : rows) {
        SCOPED_TRACE(row.name);
        const palette::LoadPlan plan =
            palette::planColoursLoad("mis colores", row.bytes, false, row.held);
        EXPECT_EQ(plan.refused, row.refused);
        EXPECT_EQ(plan.question, row.question);
        EXPECT_EQ(plan.kept, row.kept);
    }
}

TEST(ColourText, TheNoteAfterALoadSaysHowManyColoursAreSavedNow) {
    // The count is that of the colours shown, so 30 lines are reported as 22 with a remark about
    // the rest, and a single colour takes the singular.
    EXPECT_EQ(palette::coloursLoaded("colora", lines(3), false),
              "«colora» cargado: ahora hay 3 colores guardados");
    EXPECT_EQ(palette::coloursLoaded("uno.txt", lines(1), false),
              "«uno.txt» cargado: ahora hay 1 color guardado");
    EXPECT_EQ(
        palette::coloursLoaded("largo", lines(30), false),
        "«largo» cargado: ahora hay 22 colores guardados, y más líneas después, que no se ven");
}

}  // namespace
