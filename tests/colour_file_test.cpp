// The colour files "colora" and "colorpre" as the palette reads and rewrites them: which lines
// go into which slots, what a rewrite writes, what the user is told when a file cannot be read.
// The files are held in memory; how real files are read and replaced is tested in
// posix_file_system_test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/line_reader.h"
#include "palette/colour_file.h"
#include "support/memory_files.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using palette::Lineas;

const std::string previous = "previo";
const std::string extra = " 1, 2, 3";

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

Lineas filled(const std::string& text) {
    Lineas lineas;
    lineas.fill(text);
    return lineas;
}

// What the user is told: one line that names the file; the caller adds the program's name.
void expectOneLineNaming(const std::string& said, const std::string& name) {
    EXPECT_EQ(said.find_first_of("\r\n"), std::string::npos) << said;
    EXPECT_NE(said.find("«" + name + "»"), std::string::npos) << said;
    EXPECT_EQ(said.find("velmo"), std::string::npos) << said;
}

class ColourFiles : public testing::Test {
protected:
    testing_support::MemoryFiles files_;
};

// ---- Reading and rewriting "colora" ----

struct SavedRow {
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
    bool byteOrderMark = false;  // before the first line, not part of it
};

const std::string byteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(palette::lineacolor(i, i + 1, i + 2));
    return lines;
}

std::vector<SavedRow> savedRows() {
    using namespace std::string_literals;
    const auto all30 = numberedLines(30);
    const std::vector<std::string> first22(all30.begin(), all30.begin() + 22);
    const std::string raw = "\0 1,\xC3\xB1 2\xFF, 3\x80"s;
    const std::string megabyte(1 << 20, 'x');
    return {
        {"empty", "", {}},
        {"one_line", " 255, 128, 0\r\n", {" 255, 128, 0"}},
        {"no_final_end", " 1, 2, 3\r\n 4, 5, 6", {" 1, 2, 3", " 4, 5, 6"}},
        {"unix_line_ends", " 1, 2, 3\n 4, 5, 6\n", {" 1, 2, 3", " 4, 5, 6"}},
        {"empty_line_in_middle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"twenty_two_lines", joined(first22), first22},
        {"thirty_lines", joined(all30), first22},
        {"nul_and_non_ascii", raw + "\r\n", {raw}},
        {"megabyte_line", megabyte + "\r\n" + extra, {megabyte, extra}},
        {"byte_order_mark",
         byteOrderMark + " 255, 0, 0\r\n 1, 2, 3",
         {" 255, 0, 0", " 1, 2, 3"},
         true},
        {"byte_order_mark_alone", byteOrderMark, {}, true},
        {"byte_order_mark_on_an_empty_line", byteOrderMark + "\r\n", {""}, true},
        {"byte_order_mark_in_a_later_line",
         "a\r\n" + byteOrderMark + "b\r\n",
         {"a", byteOrderMark + "b"}},
        {"half_a_byte_order_mark", "\xEF\xBB 1, 2, 3\r\n", {"\xEF\xBB 1, 2, 3"}},
    };
}

class SavedColours : public ColourFiles, public testing::WithParamInterface<SavedRow> {};

TEST_P(SavedColours, ReadsLinesAndWritesThemBack) {
    const SavedRow& row = GetParam();
    files_.files["colora"] = row.bytes;
    Lineas lineas = filled(previous);
    const palette::SavedLines read = palette::leerlineas(lineas, files_);
    EXPECT_EQ(read.failure, "");
    ASSERT_EQ(read.n, static_cast<int>(row.lines.size()));
    EXPECT_EQ(read.byteOrderMark, row.byteOrderMark);
    const int n = read.count();
    for (int i = 0; i < palette::savedSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lineas[i], i < n ? row.lines[i] : previous);
    }

    // The rewrite writes only what was read, every line ended by CR LF, and the mark before them.
    EXPECT_TRUE(palette::escribirlineas(lineas, n, &extra, files_, read.byteOrderMark).ok);
    auto expected = row.lines;
    expected.push_back(extra);
    EXPECT_EQ(files_.bytes("colora"), (row.byteOrderMark ? byteOrderMark : "") + joined(expected));
}

INSTANTIATE_TEST_SUITE_P(Files, SavedColours, testing::ValuesIn(savedRows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ColourFiles, MissingColoraIsAnEmptyPaletteUntilTheFirstSave) {
    Lineas lineas = filled(previous);
    const palette::SavedLines read = palette::leerlineas(lineas, files_);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.n, 0);
    EXPECT_EQ(lineas, filled(previous));

    EXPECT_TRUE(palette::escribirlineas(lineas, 0, &extra, files_).ok);
    EXPECT_EQ(files_.bytes("colora"), extra + "\r\n");
}

TEST_F(ColourFiles, RewritingNothingLeavesAnEmptyFile) {
    files_.files["colora"] = " 1, 2, 3\r\n";
    EXPECT_TRUE(palette::escribirlineas(filled(extra), 0, nullptr, files_).ok);
    EXPECT_EQ(files_.bytes("colora"), "");
}

TEST_F(ColourFiles, UnreadableColoraIsAnEmptyPaletteAndSaysWhy) {
    files_.files["colora"] = " 1, 2, 3\r\n";
    files_.failReads = true;
    Lineas lineas = filled(previous);
    const palette::SavedLines read = palette::leerlineas(lineas, files_);
    EXPECT_FALSE(read.n.has_value()) << "no count that a rewrite could start from";
    EXPECT_EQ(read.count(), 0);
    EXPECT_EQ(lineas, filled(previous));
    expectOneLineNaming(read.failure, "colora");
    EXPECT_NE(read.failure.find("Input/output error"), std::string::npos) << read.failure;
}

// A text saved as "Unicode" has two bytes a character: read as bytes it would give garbage
// colours, and a save would add lines of one byte a character to it. It is not read, so nothing
// is written over it.
TEST_F(ColourFiles, AUtf16FileIsRefusedAndSaysWhy) {
    const std::string littleEnd("\xFF\xFE 1\0,\0 2\0,\0 3\0\r\0\n\0", 20);
    const std::string bigEnd("\xFE\xFF\0 1\0,\0 2\0,\0 3\0\r\0\n", 20);
    for (const std::string& bytes : {littleEnd, bigEnd}) {
        files_.files["colora"] = bytes;
        files_.files["colorpre"] = bytes;
        Lineas lineas = filled(previous);
        const palette::SavedLines read = palette::leerlineas(lineas, files_);
        EXPECT_FALSE(read.n.has_value());
        EXPECT_EQ(read.failure,
                  "no se puede leer «colora»: está escrito en UTF-16, que el programa no lee; "
                  "guárdalo como texto UTF-8");
        EXPECT_EQ(lineas, filled(previous));
        EXPECT_NE(palette::leerejemplos(lineas, files_).find("UTF-16"), std::string::npos);
    }
}

// ---- The examples of "colorpre" ----

std::vector<std::string> builtInExamples() {
    const auto file =
        testing_support::ScratchFolder::bytes(fs::path(VELMO_SOURCE_DIR) / "data" / "colorpre");
    EXPECT_TRUE(file.has_value());
    const std::string bytes = file.value_or("");
    std::vector<std::string> lines;
    forms::LineReader reader(bytes);
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    return lines;
}

TEST_F(ColourFiles, HugeFilesAreReadOnlyAsFarAsTheirUsedLines) {
    // A read limit of 100 bytes stands for the real one of 64 MiB.
    testing_support::MemoryFiles small;
    small.readLimit = 100;
    const std::string tail(5000, 'x');
    auto lines = [](int count, const std::string& each) {
        return joined(std::vector<std::string>(static_cast<std::size_t>(count), each));
    };

    // 22 short lines and a long tail: the used lines are all there, the tail is never needed.
    small.files["colora"] = lines(22, "1") + tail;
    Lineas lineas = filled(previous);
    EXPECT_EQ(palette::leerlineas(lineas, small).n, 22);
    EXPECT_EQ(lineas, filled("1"));

    // One line longer than the limit: it cannot be read whole, so nothing is taken from it and
    // a save writes nothing over it.
    small.files["colora"] = "1\r\n" + tail + "\r\n";
    lineas = filled(previous);
    const palette::SavedLines read = palette::leerlineas(lineas, small);
    EXPECT_FALSE(read.n.has_value());
    EXPECT_EQ(read.failure, "no se puede leer «colora»: el archivo es demasiado grande");

    // A delete would cut the lines past the 22nd that the read did not take: the palette knows.
    small.files["colora"] = lines(23, "1") + tail;
    lineas = filled(previous);
    const palette::SavedLines past = palette::leerlineas(lineas, small);
    EXPECT_EQ(past.n, 22);
    EXPECT_FALSE(past.whole);

    // The examples fall back to the ones the program carries.
    small.files["colorpre"] = lines(3, "2") + tail;
    lineas = filled(previous);
    const std::string why = palette::leerejemplos(lineas, small);
    EXPECT_EQ(why,
              "no se puede leer «colorpre»: el archivo es demasiado grande; se usan los ejemplos "
              "incorporados");
    EXPECT_EQ(lineas[0], builtInExamples()[0]);
}

TEST_F(ColourFiles, ExamplesComeFromColorpreOrFromTheProgram) {
    const auto fifteen = numberedLines(15);
    const std::vector<std::string> firstEleven(fifteen.begin(), fifteen.begin() + 11);
    const auto builtIn = builtInExamples();
    struct Row {
        const char* name;
        std::function<void()> arrange;
        const std::vector<std::string>& expected;
        bool message;
    };
    const Row rows[] = {
        {"fifteen_lines", [&] { files_.files["colorpre"] = joined(fifteen); }, firstEleven, false},
        {"byte_order_mark_first",
         [&] { files_.files["colorpre"] = byteOrderMark + joined(firstEleven); }, firstEleven,
         false},
        {"eleven_without_final_end",
         [&] {
             const std::string bytes = joined(firstEleven);
             files_.files["colorpre"] = bytes.substr(0, bytes.size() - 2);
         },
         firstEleven, false},
        {"five_lines", [&] { files_.files["colorpre"] = joined(numberedLines(5)); }, builtIn, true},
        {"empty", [&] { files_.files["colorpre"] = ""; }, builtIn, true},
        {"missing", [] {}, builtIn, true},
        {"unreadable",
         [&] {
             files_.files["colorpre"] = joined(fifteen);
             files_.failReads = true;
         },
         builtIn, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        files_.files.clear();
        files_.failReads = false;
        row.arrange();
        Lineas lineas = filled(previous);
        const std::string why = palette::leerejemplos(lineas, files_);
        for (int i = 0; i < palette::savedSlots; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lineas[i], i < palette::exampleSlots ? row.expected[i] : previous);
        }
        if (row.message) {
            expectOneLineNaming(why, "colorpre");
        } else {
            EXPECT_EQ(why, "");
        }
    }
}

TEST(BuiltInExamples, AreElevenDistinctLinesInTheWritersFormat) {
    const std::string bytes =
        testing_support::ScratchFolder::read(fs::path(VELMO_SOURCE_DIR) / "data" / "colorpre");
    const auto lines = builtInExamples();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(bytes, joined(lines)) << "every example ends with CR LF";
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        double r = -1, g = -1, b = -1;
        palette::leercolor(line, r, g, b);
        for (const double value : {r, g, b}) {
            EXPECT_GE(value, 0);
            EXPECT_LE(value, 255);
        }
        EXPECT_EQ(
            palette::lineacolor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)),
            line);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1);
    }
}

}  // namespace
