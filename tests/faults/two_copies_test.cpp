// Two copies of the program in one folder, say two pupils at one shared account, saving and
// deleting in turn. Each save and delete starts from the file as it is now, so neither copy
// throws away what the other saved, and a delete removes only the colour its user chose. A save
// into a palette that the other copy filled is tested in palette_editing_test.
#include <random>
#include <string>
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

}  // namespace
}  // namespace faults
