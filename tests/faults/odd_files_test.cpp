// "colora" or "colorpre" that is not a plain file, through the whole program: the window keeps
// working when what stands there cannot be read, and a link to a real file is followed for saving
// and deleting. Which kinds of file are read, refused or followed (devices, pipes, loops of links)
// is tested at the file system, in posix_file_system_test.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "embedded/colorpre.h"
#include "fault_support.h"

namespace faults {
namespace {

struct Row {
    const char* name;
    std::function<bool()> make;  // false where this user cannot make it
    int shown;                   // colours the palette shows at start
    std::string saveGoesTo;      // the file a save writes through the link, or "" when refused
};

bool makeLink(const char* to) {
    return ::symlink(to, "colora") == 0;
}

std::vector<Row> rows() {
    return {
        {"folder",
         [] {
             fs::create_directory("colora");
             writeBytes("colora/kept", "not a colour file");
             return true;
         },
         0, ""},
        {"link_to_a_file_elsewhere",
         [] {
             fs::create_directory("elsewhere");
             writeBytes("elsewhere/colours", savedFile(3));
             return makeLink("elsewhere/colours");
         },
         3, "elsewhere/colours"},
    };
}

// What stands at "colora", to see that a refused save left it alone.
std::string kindOf(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(path).string();
    if (S_ISDIR(st.st_mode)) return "folder";
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISCHR(st.st_mode)) return "device";
    return "file";
}

class OddColora : public WorkingFolder, public testing::WithParamInterface<Row> {};

TEST_P(OddColora, IsNotReplacedAndTheWindowWorks) {
    const Row& row = GetParam();
    if (!row.make()) GTEST_SKIP() << "this user cannot make one: " << std::strerror(errno);
    const std::string kind = kindOf("colora");
    // A pipe that the program waited on would hang the window; the test would hang with it.
    ::alarm(30);

    std::optional<Program> p;
    p.emplace();
    p->told();  // what it says about an odd colora at start is not what this test is about
    ASSERT_EQ(p->form.palette.ultimo, row.shown - 1);

    p->save(9);
    const std::string saving = p->told();
    EXPECT_EQ(kindOf("colora"), kind) << "what stood at colora is still there";
    if (row.saveGoesTo.empty()) {
        EXPECT_NE(saving.find("«colora»"), std::string::npos) << saving;
        EXPECT_EQ(p->form.palette.ultimo, row.shown - 1);
    } else {
        EXPECT_EQ(saving, "");
        EXPECT_EQ(readBytes(row.saveGoesTo), savedFile(row.shown) + line(9) + "\r\n");
        EXPECT_EQ(p->form.palette.ultimo, row.shown);
        p->erase(0);
        EXPECT_EQ(kindOf("colora"), kind);
        const std::string rest =
            row.shown == 0 ? "" : savedFile(row.shown - 1, 1) + line(9) + "\r\n";
        EXPECT_EQ(readBytes(row.saveGoesTo), rest);
    }
    if (kind == "folder") {
        EXPECT_EQ(readBytes("colora/kept"), "not a colour file");
    }
    EXPECT_EQ(kindOf("/dev/null"), "device");
    EXPECT_TRUE(leftovers().empty());

    // The examples and the bars do not depend on "colora".
    p->form.Command5.click();
    p->form.Label7[0].onClick();
    EXPECT_EQ(p->form.Label7[0].border(), forms::Border::None);
    p->form.Command6.click();
    ::alarm(0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddColora, testing::ValuesIn(rows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The examples come from the program itself whenever "colorpre" cannot give all eleven.
struct ExamplesRow {
    const char* name;
    std::function<bool()> make;
    bool fromFile;
};

class OddColorpre : public WorkingFolder, public testing::WithParamInterface<ExamplesRow> {};

TEST_P(OddColorpre, ShowsElevenExamplesAndSaysWhyWhenTheyAreTheProgramsOwn) {
    const ExamplesRow& row = GetParam();
    if (!row.make()) GTEST_SKIP() << "this user cannot make one: " << std::strerror(errno);
    ::alarm(30);
    Program p;
    p.form.Command5.click();
    const std::string said = p.told();
    EXPECT_EQ(said.find("«colorpre»") != std::string::npos, !row.fromFile) << said;

    palette::Lineas examples;
    if (row.fromFile) {
        examples[0] = line(40);
    } else {
        const std::string_view builtIn = velmo::embedded::colorpre;
        examples[0] = std::string(builtIn.substr(0, builtIn.find_first_of("\r\n")));
    }
    double r = 0, g = 0, b = 0;
    palette::leercolor(examples[0], r, g, b);
    EXPECT_EQ(
        p.form.Label7[0].backColour(),
        forms::ColourWord::fromRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
    EXPECT_TRUE(p.form.Command6.enabled());
    ::alarm(0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddColorpre,
                         testing::Values(ExamplesRow{"eleven_lines",
                                                     [] {
                                                         writeBytes("colorpre", savedFile(11, 40));
                                                         return true;
                                                     },
                                                     true},
                                         ExamplesRow{"missing", [] { return true; }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace faults
