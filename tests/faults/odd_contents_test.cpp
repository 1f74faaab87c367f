// "colora" as hands and other machines leave it: other line ends, a byte-order mark, blanks,
// numbers out of range, text, NUL bytes, a huge line, too many lines. The palette shows what it
// can read, and a save keeps every line it read, byte for byte, ending each with CR LF.
#include <optional>
#include <string>
#include <vector>

#include "fault_support.h"

namespace faults {
namespace {

using namespace std::string_literals;

struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;           // the lines the program reads, at most 22
    std::optional<std::array<int, 3>> first;  // what swatch 0 shows, when it is worth a look
    std::string before = {};  // what stands before the first line and stays there at a save
};

std::vector<std::string> numbered(int from, int to) {
    std::vector<std::string> lines;
    for (int i = from; i < to; ++i) lines.push_back(line(i));
    return lines;
}

std::vector<Row> rows() {
    const std::string megabyte(1 << 20, '7');
    return {
        {"windows_line_ends", " 1, 2, 3\r\n 4, 5, 6\r\n", {" 1, 2, 3", " 4, 5, 6"}, {{1, 2, 3}}},
        {"unix_line_ends", " 1, 2, 3\n 4, 5, 6\n", {" 1, 2, 3", " 4, 5, 6"}, {{1, 2, 3}}},
        {"old_mac_line_ends", " 1, 2, 3\r 4, 5, 6\r", {" 1, 2, 3", " 4, 5, 6"}, {{1, 2, 3}}},
        {"no_end_on_the_last_line", " 1, 2, 3\r\n 4, 5, 6", {" 1, 2, 3", " 4, 5, 6"}, {}},
        {"byte_order_mark",
         "\xEF\xBB\xBF 255, 0, 0\r\n 0, 255, 0\r\n",
         {" 255, 0, 0", " 0, 255, 0"},
         {{255, 0, 0}},
         "\xEF\xBB\xBF"},
        {"no_blanks", "255,128,0\r\n", {"255,128,0"}, {{255, 128, 0}}},
        {"blanks_and_tabs_inside", "\t2 5,1 2,3\r\n", {"\t2 5,1 2,3"}, {{25, 12, 3}}},
        {"out_of_range", " 300, -20, 1e3\r\n", {" 300, -20, 1e3"}, {{255, 0, 1}}},
        {"halves_go_to_even", " 2.5, 3.5, 4\r\n", {" 2.5, 3.5, 4"}, {{2, 4, 4}}},
        {"empty_lines", "\r\n\r\n 1, 2, 3\r\n", {"", "", " 1, 2, 3"}, {{0, 0, 0}}},
        {"words", "rojo\r\nverde\r\n", {"rojo", "verde"}, {{0, 0, 0}}},
        {"nul_and_latin1", " 9,\xF1 8, 7\0\xFF\r\n"s, {" 9,\xF1 8, 7\0\xFF"s}, {{9, 0, 7}}},
        {"megabyte_line", megabyte + "\r\n", {megabyte}, {{0, 0, 0}}},
        {"thirty_lines", savedFile(30), numbered(0, 22), {}},
    };
}

class OddContents : public WorkingFolder, public testing::WithParamInterface<Row> {};

TEST_P(OddContents, ShowsWhatCanBeReadAndASaveKeepsEveryLine) {
    const Row& row = GetParam();
    writeBytes("colora", row.bytes);
    Program p;
    const int n = static_cast<int>(row.lines.size());
    ASSERT_EQ(p.form.palette.ultimo, n - 1);
    if (row.first) {
        const auto [r, g, b] = *row.first;
        EXPECT_EQ(p.form.Label7[0].backColour(), forms::ColourWord::fromRgb(r, g, b));
        // A click takes the shown colour to the bars, whatever the line holds.
        p.form.Label7[0].onClick();
        EXPECT_EQ(p.form.HScroll1.value(), r);
        EXPECT_EQ(p.form.HScroll2.value(), g);
        EXPECT_EQ(p.form.HScroll3.value(), b);
    }

    std::string expected = row.before;
    for (const std::string& l : row.lines) expected += l + "\r\n";
    if (n < 22) {
        p.save(5);
        expected += line(5) + "\r\n";
        EXPECT_EQ(p.form.palette.ultimo, n);
    } else {
        EXPECT_FALSE(p.form.Command3.enabled());
        // Lines past the 22nd are never shown, and the next rewrite does not write them back.
        p.erase(21);
        expected = savedFile(21);
    }
    EXPECT_EQ(readBytes("colora"), expected);
}

INSTANTIATE_TEST_SUITE_P(Contents, OddContents, testing::ValuesIn(rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace faults
