// Two copies of the program in one folder, say two pupils at one shared account, saving and
// deleting in turn. Each save and delete starts from the file as it is now, so neither copy
// throws away what the other saved, and a delete removes only the colour its user chose. A save
// into a palette that the other copy filled is tested in palette_editing_test.
#include <chrono>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fault_support.h"

namespace faults {
namespace {

std::string fileOf(const std::vector<int>& colours) {
    std::string bytes;
    for (const int c : colours) bytes += line(c) + "\r\n";
    return bytes;
}

enum class Act { Save, Select, Delete };

struct Turn {
    const char* what;
    int copy;  // 0 or 1
    Act act;
    int arg;                 // the colour saved, or the swatch selected
    std::vector<int> after;  // the colours in "colora" afterwards
    bool refused = false;    // the copy says why it did nothing
};

class TwoCopies : public WorkingFolder {};

TEST_F(TwoCopies, TakingTurnsLoseNothing) {
    const Turn turns[] = {
        {"A saves 1", 0, Act::Save, 1, {1}},
        {"B, started empty, saves 2 after it", 1, Act::Save, 2, {1, 2}},
        {"A saves 3 after both", 0, Act::Save, 3, {1, 2, 3}},
        {"B selects its swatch 1, colour 2", 1, Act::Select, 1, {1, 2, 3}},
        {"A deletes its swatch 0, colour 1", 0, Act::Select, 0, {1, 2, 3}},
        {"", 0, Act::Delete, 0, {2, 3}},
        {"B's swatch 1 is now colour 3 in the file: nothing is deleted",
         1,
         Act::Delete,
         0,
         {2, 3},
         true},
        {"B, reloaded, deletes colour 2", 1, Act::Select, 0, {2, 3}},
        {"", 1, Act::Delete, 0, {3}},
        {"A's swatch 1 is past the end of the file now", 0, Act::Select, 1, {3}},
        {"", 0, Act::Delete, 0, {3}, true},
        {"A saves 4", 0, Act::Save, 4, {3, 4}},
        {"B saves 5", 1, Act::Save, 5, {3, 4, 5}},
    };
    Program copies[2];
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.what);
        Program& p = copies[t.copy];
        switch (t.act) {
            case Act::Save:
                p.save(t.arg);
                break;
            case Act::Select:
                p.form.Label7[static_cast<std::size_t>(t.arg)].onClick();
                break;
            case Act::Delete:
                p.form.Command4.click();
                break;
        }
        const std::string said = p.told();
        EXPECT_EQ(readBytes("colora"), fileOf(t.after));
        EXPECT_EQ(said.empty(), !t.refused) << said;
        if (t.act != Act::Select) {
            // The copy that acted shows the file as it is now.
            EXPECT_EQ(p.form.palette.ultimo, static_cast<int>(t.after.size()) - 1);
        }
    }
}

// Many turns at random, each checked against the list of colours the file must hold.
TEST_F(TwoCopies, ManyTurnsAtRandomKeepEveryColourNotDeleted) {
    std::mt19937 random(7);
    Program copies[2];
    std::vector<int> file;
    std::vector<int> seen[2];  // what each copy loaded last
    int selected[2] = {-1, -1};
    int next = 0;
    for (int turn = 0; turn < 300; ++turn) {
        const int c = static_cast<int>(random() % 2);
        Program& p = copies[c];
        const int what = static_cast<int>(random() % 3);
        if (what == 0 && p.form.Command3.enabled()) {
            p.save(next);
            if (file.size() < 22) file.push_back(next);
            ++next;
            seen[c] = file;
            selected[c] = -1;
        } else if (what == 1 && !seen[c].empty()) {
            selected[c] = static_cast<int>(random() % seen[c].size());
            p.form.Label7[static_cast<std::size_t>(selected[c])].onClick();
        } else if (what == 2 && selected[c] >= 0) {
            const auto k = static_cast<std::size_t>(selected[c]);
            p.form.Command4.click();
            if (k < file.size() && file[k] == seen[c][k]) file.erase(file.begin() + selected[c]);
            seen[c] = file;
            selected[c] = -1;
        }
        p.told();
        ASSERT_EQ(readBytes("colora").value_or(""), fileOf(file)) << "turn " << turn;
    }
}

// Copy A is stopped inside its rewrite, copy B saves meanwhile, then A goes on: the file must
// hold the two changes made one after the other, in either order, and both copies say nothing
// went wrong. Without a lock around each change, B's save is lost (by rename) or the file mixes
// the two contents (in place).
struct Race {
    const char* name;
    bool inPlace;
    bool aDeletes;  // A deletes colour 1, else saves colour 10
    std::vector<int> aFirst;
    std::vector<int> bFirst;
};

class PausedRewrite : public WorkingFolder, public testing::WithParamInterface<Race> {};

TEST_P(PausedRewrite, LetsTheOtherCopyWaitAndLosesNothing) {
    const Race& race = GetParam();
    writeBytes("colora", fileOf({0, 1, 2}));
    if (race.inPlace) fs::create_hard_link("colora", "copia");
    std::promise<void> paused;
    std::promise<void> resume;
    const std::shared_future<void> resumed = resume.get_future().share();
    bool first = true;
    Program a(std::make_unique<forms::PosixFileSystem>([&](forms::Step step) {
        if (step == forms::Step::Write && first) {
            first = false;
            paused.set_value();
            resumed.wait();
        }
        return forms::Fault{};
    }));
    Program b;
    if (race.aDeletes) a.form.Label7[1].onClick();
    std::thread copyA([&] {
        if (race.aDeletes) {
            a.form.Command4.click();
        } else {
            a.save(10);
        }
    });
    paused.get_future().wait();
    std::thread copyB([&] { b.save(20); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    resume.set_value();
    copyA.join();
    copyB.join();
    const std::string now = readBytes("colora").value_or("");
    EXPECT_TRUE(now == fileOf(race.aFirst) || now == fileOf(race.bFirst)) << now;
    EXPECT_EQ(a.told(), "");
    EXPECT_EQ(b.told(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PausedRewrite,
    testing::Values(Race{"by_rename_save", false, false, {0, 1, 2, 10, 20}, {0, 1, 2, 20, 10}},
                    Race{"by_rename_delete", false, true, {0, 2, 20}, {0, 2, 20}},
                    Race{"in_place_save", true, false, {0, 1, 2, 10, 20}, {0, 1, 2, 20, 10}},
                    Race{"in_place_delete", true, true, {0, 2, 20}, {0, 2, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace faults
