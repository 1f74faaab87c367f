// "colora" as an editor leaves it, through the whole program: what swatch 0 shows, what a click on
// it gives the bars, and that a save keeps every line it read, byte for byte. The other odd
// contents are each tested at their own unit: line ends in line_reader_test, the parse of odd lines
// in colour_line_test, line counts and bytes written back in colour_file_test, values out of range
// in palette_editing_test.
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

std::vector<Row> rows() {
    return {
        {"byte_order_mark",
         "\xEF\xBB\xBF 255, 0, 0\r\n 0, 255, 0\r\n",
         {" 255, 0, 0", " 0, 255, 0"},
         {{255, 0, 0}},
         "\xEF\xBB\xBF"},
        {"halves_go_to_even", " 2.5, 3.5, 4\r\n", {" 2.5, 3.5, 4"}, {{2, 4, 4}}},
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
