#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "forms/line_reader.h"
#include "forms/posix/posix_file_system.h"
#include "palette/colour_file.h"
#include "support/memory_files.h"
#include "support/scratch_folder.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using forms::Fault;
using forms::Step;
using palette::Lineas;

const std::string previous = "previo";
const std::string extra = " 1, 2, 3";

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> entries(const fs::path& folder = ".") {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

Lineas tableOf(const std::vector<std::string>& lines) {
    Lineas lineas;
    std::copy(lines.begin(), lines.end(), lineas.begin());
    return lineas;
}

Lineas filled(const std::string& text) {
    Lineas lineas;
    lineas.fill(text);
    return lineas;
}

template <typename Action>
std::string stderrOf(Action&& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

void expectOneLineNaming(const std::string& err, const std::string& name) {
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(!err.empty() && err.back() == '\n') << err;
    EXPECT_NE(err.find("«" + name + "»"), std::string::npos) << err;
}

bool isRoot() {
    return ::geteuid() == 0;
}

// A fresh folder per test, made the working directory, since the colour files are named
// relative to it.
class ColourFiles : public testing::Test {
protected:
    void SetUp() override {
        scratch_.enter();
        folder_ = scratch_.path();
    }
    void TearDown() override { scratch_.leave(); }

    fs::path folder_;
    forms::PosixFileSystem files_;

private:
    testing_support::ScratchFolder scratch_;
};

// ---- Reading and rewriting "colora" ----

struct SavedRow {
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
};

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
        {"empty_line_in_middle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"only_an_end", "\r\n", {""}},
        {"lone_lf", "a\nb\n", {"a", "b"}},
        {"lone_cr", "a\rb\r", {"a", "b"}},
        {"mixed_ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"cr_before_cr_lf", "a\r\r\n", {"a", ""}},
        {"lf_before_cr", "a\n\rb", {"a", "", "b"}},
        {"twenty_two_lines", joined(first22), first22},
        {"thirty_lines", joined(all30), first22},
        {"nul_and_non_ascii", raw + "\r\n", {raw}},
        {"megabyte_line", megabyte + "\r\n" + extra, {megabyte, extra}},
    };
}

class SavedColours : public ColourFiles, public testing::WithParamInterface<SavedRow> {};

TEST_P(SavedColours, ReadsLinesAndWritesThemBack) {
    const SavedRow& row = GetParam();
    writeFile("colora", row.bytes);
    Lineas lineas = filled(previous);
    int n = -1;
    EXPECT_EQ(stderrOf([&] { n = palette::leerlineas(lineas, files_); }), "");
    ASSERT_EQ(n, static_cast<int>(row.lines.size()));
    for (int i = 0; i < palette::savedSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lineas[i], i < n ? row.lines[i] : previous);
    }

    // The rewrite writes only what was read, every line ended by CR LF.
    EXPECT_TRUE(palette::escribirlineas(lineas, n, &extra, files_));
    auto expected = row.lines;
    expected.push_back(extra);
    EXPECT_EQ(readFile("colora"), joined(expected));
    EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
}

INSTANTIATE_TEST_SUITE_P(Files, SavedColours, testing::ValuesIn(savedRows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ColourFiles, MissingColoraIsAnEmptyPaletteUntilTheFirstSave) {
    Lineas lineas = filled(previous);
    int n = -1;
    EXPECT_EQ(stderrOf([&] { n = palette::leerlineas(lineas, files_); }), "");
    EXPECT_EQ(n, 0);
    EXPECT_EQ(lineas, filled(previous));

    EXPECT_TRUE(palette::escribirlineas(lineas, 0, &extra, files_));
    EXPECT_EQ(readFile("colora"), extra + "\r\n");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat("colora", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644 & ~mask);
}

TEST_F(ColourFiles, RewritingNothingLeavesAnEmptyFile) {
    writeFile("colora", " 1, 2, 3\r\n");
    EXPECT_TRUE(palette::escribirlineas(filled(extra), 0, nullptr, files_));
    EXPECT_EQ(readFile("colora"), "");
    EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
}

TEST_F(ColourFiles, UnreadableColoraIsAnEmptyPaletteAndSaysWhy) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
        const char* cause;
        bool needsPermissions;  // root reads whatever the mode says
    };
    const Row rows[] = {
        {"a_folder", [] { fs::create_directory("colora"); }, "Is a directory", false},
        {"no_permission",
         [] {
             writeFile("colora", " 1, 2, 3\r\n");
             fs::permissions("colora", fs::perms::none);
         },
         "Permission denied", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.needsPermissions && isRoot()) continue;
        fs::remove_all("colora");
        row.arrange();
        Lineas lineas = filled(previous);
        int n = -1;
        const std::string err = stderrOf([&] { n = palette::leerlineas(lineas, files_); });
        EXPECT_EQ(n, 0);
        EXPECT_EQ(lineas, filled(previous));
        expectOneLineNaming(err, "colora");
        EXPECT_NE(err.find(row.cause), std::string::npos) << err;
    }
}

// ---- The examples of "colorpre" ----

std::vector<std::string> builtInExamples() {
    const auto file = readFile(fs::path(VELMO_SOURCE_DIR) / "data" / "colorpre");
    EXPECT_TRUE(file.has_value());
    const std::string bytes = file.value_or("");
    std::vector<std::string> lines;
    forms::LineReader reader(bytes);
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    return lines;
}

TEST_F(ColourFiles, HugeFilesAreReadOnlyAsFarAsTheirUsedLines) {
    // A read limit of 100 bytes stands for the real one of 64 MiB.
    forms::PosixFileSystem small({}, 100);
    const std::string tail(5000, 'x');
    auto lines = [](int count, const std::string& each) {
        return joined(std::vector<std::string>(static_cast<std::size_t>(count), each));
    };

    // 22 short lines and a long tail: the used lines are all there, the tail is never needed.
    writeFile("colora", lines(22, "1") + tail);
    Lineas lineas = filled(previous);
    EXPECT_EQ(palette::leerlineas(lineas, small), 22);
    EXPECT_EQ(lineas, filled("1"));

    // One line longer than the limit: it cannot be read whole, so nothing is taken from it and
    // a save writes nothing over it.
    writeFile("colora", "1\r\n" + tail + "\r\n");
    lineas = filled(previous);
    std::optional<int> n;
    const std::string err = stderrOf([&] { n = palette::readSavedForRewrite(lineas, small); });
    EXPECT_FALSE(n.has_value());
    expectOneLineNaming(err, "colora");
    EXPECT_NE(err.find("demasiado grande"), std::string::npos) << err;

    // The examples fall back to the ones the program carries.
    writeFile("colorpre", lines(3, "2") + tail);
    lineas = filled(previous);
    const std::string examplesErr = stderrOf([&] { palette::leerejemplos(lineas, small); });
    expectOneLineNaming(examplesErr, "colorpre");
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
        {"fifteen_lines", [&] { writeFile("colorpre", joined(fifteen)); }, firstEleven, false},
        {"eleven_without_final_end",
         [&] {
             const std::string bytes = joined(firstEleven);
             writeFile("colorpre", bytes.substr(0, bytes.size() - 2));
         },
         firstEleven, false},
        {"five_lines", [&] { writeFile("colorpre", joined(numberedLines(5))); }, builtIn, true},
        {"empty", [] { writeFile("colorpre", ""); }, builtIn, true},
        {"missing", [] {}, builtIn, true},
        {"a_folder", [] { fs::create_directory("colorpre"); }, builtIn, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colorpre");
        row.arrange();
        Lineas lineas = filled(previous);
        const std::string err = stderrOf([&] { palette::leerejemplos(lineas, files_); });
        for (int i = 0; i < palette::savedSlots; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lineas[i], i < palette::exampleSlots ? row.expected[i] : previous);
        }
        if (row.message) {
            expectOneLineNaming(err, "colorpre");
        } else {
            EXPECT_EQ(err, "");
        }
    }
}

TEST(BuiltInExamples, AreElevenDistinctLinesInTheWritersFormat) {
    const auto bytes = readFile(fs::path(VELMO_SOURCE_DIR) / "data" / "colorpre").value_or("");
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

// ---- A rewrite that fails keeps the old file ----

const std::string oldColora = std::string("old\0line\r\n 9, 8, 7\r\n", 20);

// A fault hook that plays a script: for each step, the faults of its next calls in order, and
// what every later call gets.
struct Script {
    std::map<Step, std::deque<Fault>> next;
    std::map<Step, Fault> always;

    forms::FaultHook hook() const {
        auto state = std::make_shared<Script>(*this);
        return [state](Step step) {
            auto& queue = state->next[step];
            if (!queue.empty()) {
                const Fault fault = queue.front();
                queue.pop_front();
                return fault;
            }
            const auto found = state->always.find(step);
            return found == state->always.end() ? Fault{} : found->second;
        };
    }
};

Script once(Step step, std::initializer_list<Fault> faults) {
    Script script;
    script.next[step] = faults;
    return script;
}

Script always(Step step, Fault fault) {
    Script script;
    script.always[step] = fault;
    return script;
}

struct FailureRow {
    const char* name;
    Script script;
    const char* cause;
};

TEST_F(ColourFiles, InjectedFailureKeepsTheOldFile) {
    const FailureRow rows[] = {
        {"open", once(Step::Open, {{EACCES}}), "Permission denied"},
        {"short_write_then_full", once(Step::Write, {{0, 3}, {ENOSPC}}), "No space left"},
        {"write_error", once(Step::Write, {{EIO}}), "Input/output error"},
        {"write_takes_nothing", once(Step::Write, {{0, 0}}), "Input/output error"},
        {"fsync", once(Step::Sync, {{EIO}}), "Input/output error"},
        {"close", once(Step::Close, {{EIO}}), "Input/output error"},
        {"rename", once(Step::Rename, {{EXDEV}}), "Invalid cross-device link"},
    };
    const Lineas lineas = filled(extra);
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("colora", oldColora);
        forms::PosixFileSystem sick(row.script.hook());
        bool saved = true;
        const std::string err =
            stderrOf([&] { saved = palette::escribirlineas(lineas, 22, &extra, sick); });
        EXPECT_FALSE(saved);
        EXPECT_EQ(readFile("colora"), oldColora);
        EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
        expectOneLineNaming(err, "colora");
        EXPECT_NE(err.find(row.cause), std::string::npos) << err;
    }
}

TEST_F(ColourFiles, PassingTroubleStillSaves) {
    struct Row {
        const char* name;
        Script script;
        int messages;
    };
    const Row rows[] = {
        {"one_byte_per_write", always(Step::Write, {0, 1}), 0},
        {"interrupted_open", once(Step::Open, {{EINTR}}), 0},
        {"temporary_name_taken", once(Step::Open, {{EEXIST}, {EEXIST}}), 0},
        {"interrupted_writes", once(Step::Write, {{0, 5}, {EINTR}, {EINTR}}), 0},
        {"interrupted_fsync", once(Step::Sync, {{EINTR}}), 0},
        {"interrupted_close", once(Step::Close, {{EINTR}}), 0},
        // The new content is in place; the user only learns it may not survive a crash.
        {"folder_sync", once(Step::SyncFolder, {{EIO}}), 1},
    };
    const Lineas lineas = tableOf(numberedLines(22));
    const std::string expected = joined(numberedLines(22)) + extra + "\r\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("colora", oldColora);
        forms::PosixFileSystem shaky(row.script.hook());
        bool saved = false;
        const std::string err =
            stderrOf([&] { saved = palette::escribirlineas(lineas, 22, &extra, shaky); });
        EXPECT_TRUE(saved);
        EXPECT_EQ(readFile("colora"), expected);
        EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
        if (row.messages == 0) {
            EXPECT_EQ(err, "");
        } else {
            expectOneLineNaming(err, "colora");
        }
    }
}

TEST_F(ColourFiles, ColoraThatIsAFolderIsNotReplaced) {
    fs::create_directory("colora");
    writeFile("colora/inside", oldColora);
    bool saved = true;
    const std::string err =
        stderrOf([&] { saved = palette::escribirlineas(filled(extra), 1, nullptr, files_); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(fs::is_directory("colora"));
    EXPECT_EQ(readFile("colora/inside"), oldColora);
    EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
    expectOneLineNaming(err, "colora");
}

TEST_F(ColourFiles, ReadOnlyColoraIsNotReplaced) {
    if (isRoot()) GTEST_SKIP() << "root may write any file";
    writeFile("colora", oldColora);
    fs::permissions("colora", fs::perms::owner_read);
    bool saved = true;
    const std::string err =
        stderrOf([&] { saved = palette::escribirlineas(filled(extra), 1, nullptr, files_); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile("colora"), oldColora);
    EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
    expectOneLineNaming(err, "colora");
}

// ---- Symbolic links: the file behind the link is rewritten, the link stays ----

TEST_F(ColourFiles, RewriteThroughALinkKeepsTheLink) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
        fs::path target;  // the file that must hold the new content
    };
    const Row rows[] = {
        {"relative_link",
         [] {
             fs::create_directory("real");
             writeFile("real/colours", oldColora);
             fs::create_symlink("real/colours", "colora");
         },
         "real/colours"},
        {"chain_of_links",
         [] {
             fs::create_directory("real");
             writeFile("real/colours", oldColora);
             fs::create_symlink("colours", "real/hop");
             fs::create_symlink("real/hop", "colora");
         },
         "real/colours"},
        {"absolute_link",
         [this] {
             fs::create_directory("real");
             writeFile("real/colours", oldColora);
             fs::create_symlink(folder_ / "real" / "colours", "colora");
         },
         "real/colours"},
        {"dangling_link",
         [] {
             fs::create_directory("real");
             fs::create_symlink("real/colours", "colora");
         },
         "real/colours"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colora");
        fs::remove_all("real");
        row.arrange();
        const auto linkBefore = fs::read_symlink("colora");
        const auto realBefore = entries("real");
        EXPECT_TRUE(palette::escribirlineas(filled(extra), 1, nullptr, files_));
        EXPECT_TRUE(fs::is_symlink("colora"));
        EXPECT_EQ(fs::read_symlink("colora"), linkBefore);
        EXPECT_EQ(readFile(row.target), extra + "\r\n");
        EXPECT_EQ(entries(), (std::vector<std::string>{"colora", "real"}));
        auto realAfter = realBefore;
        if (std::find(realAfter.begin(), realAfter.end(), "colours") == realAfter.end()) {
            realAfter.push_back("colours");
            std::sort(realAfter.begin(), realAfter.end());
        }
        EXPECT_EQ(entries("real"), realAfter);
    }
}

TEST_F(ColourFiles, LinkLoopIsNotReplaced) {
    fs::create_symlink("colora", "colora");
    bool saved = true;
    const std::string err =
        stderrOf([&] { saved = palette::escribirlineas(filled(extra), 1, nullptr, files_); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(fs::read_symlink("colora"), "colora");
    EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
    expectOneLineNaming(err, "colora");
}

// ---- Real disks that refuse ----

using testing_support::SmallDisk;

TEST_F(ColourFiles, ReadOnlyFolderKeepsTheOldFile) {
    const fs::path shelf = folder_ / "shelf";
    std::optional<SmallDisk> disk;
    if (isRoot()) {
        disk.emplace(shelf, "size=64k");
        if (!disk->mounted()) GTEST_SKIP() << disk->refusal();
        writeFile(shelf / "colora", oldColora);
        if (!disk->makeReadOnly()) GTEST_SKIP() << "cannot remount read-only";
    } else {
        fs::create_directory(shelf);
        writeFile(shelf / "colora", oldColora);
        fs::permissions(shelf, fs::perms::owner_read | fs::perms::owner_exec);
    }
    fs::current_path(shelf);
    bool saved = true;
    const std::string err =
        stderrOf([&] { saved = palette::escribirlineas(filled(extra), 1, &extra, files_); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile("colora"), oldColora);
    EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
    expectOneLineNaming(err, "colora");
    fs::current_path(folder_);
    if (!disk) fs::permissions(shelf, fs::perms::owner_all);
}

TEST_F(ColourFiles, FullDiskKeepsTheOldFile) {
    if (!isRoot()) GTEST_SKIP() << "mounting a small disk needs root";
    SmallDisk disk(folder_ / "disk", "size=64k");
    if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
    fs::current_path(folder_ / "disk");
    struct Row {
        const char* name;
        long long beyondFree;  // the new file's size less the free space beside the old file
        bool fits;
    };
    const Row rows[] = {
        {"below", -20000, true},
        {"at", 0, true},
        {"above", 1, false},
        {"far_above", 100000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove("colora");
        writeFile("colora", oldColora);
        const long long size = disk.freeBytes() + row.beyondFree;
        ASSERT_GT(size, 2);
        const std::string line(static_cast<std::size_t>(size - 2), 'x');
        bool saved = !row.fits;
        const std::string err =
            stderrOf([&] { saved = palette::escribirlineas(filled(line), 0, &line, files_); });
        EXPECT_EQ(saved, row.fits);
        EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
        if (row.fits) {
            EXPECT_EQ(readFile("colora"), line + "\r\n");
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(readFile("colora"), oldColora);
            expectOneLineNaming(err, "colora");
            EXPECT_NE(err.find("No space left"), std::string::npos) << err;
        }
    }
}

}  // namespace
