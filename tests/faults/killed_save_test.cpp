// The program killed at any moment of a save (a power cut, the session ended, kill -9): "colora"
// must then hold exactly the content before that save or the one after it, never a mix of the
// two, never a cut-off or empty file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "fault_support.h"
#include "saver_content.h"

namespace faults {
namespace {

constexpr int kKills = 200;
constexpr auto kTimeBudget = std::chrono::seconds(30);

struct Saver {
    pid_t pid = -1;
    int output = -1;
};

// Starts the saver in the working folder at rewrite `first`; `whole` lets each write take all it
// is given.
Saver startSaver(long first, const char* way) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        const std::string start = std::to_string(first);
        ::execl(COLOUR_SAVER, COLOUR_SAVER, start.c_str(), way, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    return {pid, ends[0]};
}

// What the saver announced, up to the end of its output.
std::string drain(int fd, std::string text) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// The file as the next start reads it.
std::string readAtStart() {
    return forms::PosixFileSystem().read("colora").bytes;
}

struct Way {
    const char* name;
    bool inPlace;  // "colora" has a second name, so every rewrite goes in place
    const char* saver;
};

class KilledSave : public WorkingFolder, public testing::WithParamInterface<Way> {};

TEST_P(KilledSave, LeavesTheOldOrTheNewContentAndNothingElse) {
    const bool inPlace = GetParam().inPlace;
    const bool padded = std::string(GetParam().saver) == "long";
    std::string current = savedFile(3);
    writeBytes("colora", current);
    if (inPlace) fs::create_hard_link("colora", "copia");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
    long next = 0;
    int kills = 0;
    const auto deadline = std::chrono::steady_clock::now() + kTimeBudget;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        const Saver saver = startSaver(next, GetParam().saver);
        ASSERT_GT(saver.pid, 0);
        // Wait until its first rewrite has begun, then let it run a little.
        char first[32];
        const ssize_t got = ::read(saver.output, first, sizeof first);
        ASSERT_GT(got, 0) << "the saver did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(saver.pid, SIGKILL);
        int status = 0;
        ::waitpid(saver.pid, &status, 0);
        const std::string said =
            drain(saver.output, std::string(first, static_cast<std::size_t>(got)));
        ::close(saver.output);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;

        // The last number announced is the rewrite that may have been cut short.
        const std::size_t end = said.find_last_of('\n');
        ASSERT_NE(end, std::string::npos) << said;
        const std::size_t start = said.find_last_of('\n', end - 1);
        const long last = std::stol(said.substr(start == std::string::npos ? 0 : start + 1));
        const std::string before = last == next ? current : saverFile(last - 1, padded);
        const std::string now = readAtStart();
        ASSERT_TRUE(now == before || now == saverFile(last, padded))
            << "kill " << kills << " during rewrite " << last << " left:\n"
            << now;
        current = now;
        next = last + 1;
    }
    // A kill inside a rewrite leaves its temporary file behind, hidden.
    const std::size_t cutShort = leftovers().size();
    std::cout << kills << " kills, " << cutShort << " inside a rewrite, " << next
              << " rewrites begun\n";
    EXPECT_GE(kills, 50) << "too few kills in the time allowed";
    if (inPlace) {
        EXPECT_EQ(cutShort, 0u) << "a rewrite in place makes no temporary file";
        EXPECT_EQ(fs::hard_link_count("colora"), 2u);
        EXPECT_EQ(forms::PosixFileSystem().read("copia").bytes, current);
    } else {
        EXPECT_GT(cutShort, 0u) << "no kill landed inside a rewrite";
    }

    // The next start clears them away, once they are older than a rewrite could take.
    for (const std::string& name : leftovers())
        fs::last_write_time(name, fs::last_write_time(name) - std::chrono::hours(1));
    EXPECT_EQ(forms::PosixFileSystem().removeStaleTemporaries("colora"),
              static_cast<int>(cutShort));
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(readAtStart(), current);

    // The program starts on what is left and saves as usual.
    Program p;
    const int n = static_cast<int>(std::count(current.begin(), current.end(), '\n'));
    EXPECT_EQ(p.form.palette.ultimo, n - 1);
    if (n < 22) {
        p.save(7);
        EXPECT_EQ(readBytes("colora"), current + line(7) + "\r\n");
    }
}

// By rename every write takes three bytes at most, so that a kill lands inside the new file's
// content as often as between two files. In place the content goes in one write, as the program
// writes it, and the kill lands between the calls that reserve, write and cut, or inside the one
// write of a content near a page, which the kernel copies whole or not at all.
INSTANTIATE_TEST_SUITE_P(Ways, KilledSave,
                         testing::Values(Way{"by_rename", false, "split"},
                                         Way{"in_place", true, "whole"},
                                         Way{"in_place_near_a_page", true, "long"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace faults
