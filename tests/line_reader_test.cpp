// Line reading: which bytes end a line, what a line holds, and where the reading stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/line_reader.h"

namespace {

// atEnd is asked before each read, so empty input gives no line at all, not one empty line. The
// loop ends only because readLine moves on even when the line it returns is empty.
std::vector<std::string> linesOf(const std::string& bytes) {
    forms::LineReader reader(bytes);
    std::vector<std::string> lines;
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    return lines;
}

TEST(LineReader, EveryLineEndEndsALineAndIsNotPartOfIt) {
    using namespace std::string_literals;
    // The bytes are a std::string, not a char pointer, so that the row with a NUL keeps what
    // follows it.
    struct Row {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::string megabyte(1 << 20, 'x');
    // CR LF counts as one end, but LF CR as two, which leaves an empty line between them. An end
    // at the very end of the bytes opens no further line: "a\r" is one line, not two.
    const Row rows[] = {
        {"nothing", "", {}},
        {"cr_lf", " 1, 2, 3\r\n 4, 5, 6\r\n", {" 1, 2, 3", " 4, 5, 6"}},
        {"lone_lf", "a\nb\n", {"a", "b"}},
        {"lone_cr", "a\rb\r", {"a", "b"}},
        {"mixed_ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"no_end_on_the_last_line", " 1, 2, 3\r\n 4, 5, 6", {" 1, 2, 3", " 4, 5, 6"}},
        {"only_an_end", "\r\n", {""}},
        {"empty_line_between", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"cr_before_cr_lf", "a\r\r\n", {"a", ""}},
        {"lf_before_cr", "a\n\rb", {"a", "", "b"}},
        {"cr_at_the_very_end", "a\r", {"a"}},
        {"nul_and_non_ascii_kept",
         "\0 1,\xC3\xB1 2\xFF, 3\x80\r\n"s,
         {"\0 1,\xC3\xB1 2\xFF, 3\x80"s}},
        {"megabyte_line", megabyte + "\r\nb", {megabyte, "b"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(linesOf(row.bytes), row.lines);
    }
}

}  // namespace
