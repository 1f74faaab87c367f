// A disk that fills up or fails while the palette saves or deletes: the old "colora" must stay
// whole, nothing may be left behind, and once there is room again saving works.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "fault_support.h"

namespace faults {
namespace {

using forms::Fault;
using forms::Step;

struct Sickness {
    Step step;
    int error;
    int callsThatPass;  // calls at that step that still run before the fault
    bool on = true;
};

struct Row {
    const char* name;
    Sickness sickness;
    bool savedAnyway;  // the new content is in place, only its safety on disk is in doubt
};

std::unique_ptr<forms::FileSystem> sickFiles(std::shared_ptr<Sickness> s) {
    auto calls = std::make_shared<int>(0);
    return std::make_unique<forms::PosixFileSystem>([s, calls](Step step) {
        if (!s->on || step != s->step) return Fault{};
        // A write that passes takes a few bytes only, so the fault comes in the middle.
        if ((*calls)++ < s->callsThatPass) return Fault{0, 5};
        return Fault{s->error};
    });
}

class FullDisk : public WorkingFolder, public testing::WithParamInterface<Row> {};

TEST_P(FullDisk, KeepsTheOldFileUntilThereIsRoomAgain) {
    const Row& row = GetParam();
    writeBytes("colora", savedFile(3));
    auto sickness = std::make_shared<Sickness>(row.sickness);
    Program p(sickFiles(sickness));
    ASSERT_EQ(p.form.palette.ultimo, 2);

    p.save(3);
    const std::string saving = p.told();
    EXPECT_NE(saving.find("«colora»"), std::string::npos) << saving;
    EXPECT_NE(saving.find(std::strerror(row.sickness.error)), std::string::npos) << saving;
    EXPECT_TRUE(leftovers().empty());
    if (row.savedAnyway) {
        EXPECT_EQ(readBytes("colora"), savedFile(4));
        EXPECT_EQ(p.form.palette.ultimo, 3);
        return;
    }
    EXPECT_EQ(readBytes("colora"), savedFile(3));
    EXPECT_EQ(p.form.palette.ultimo, 2);
    std::vector<forms::ColourWord> shown = wordsOf({0, 1, 2});
    shown.push_back(forms::system_colour::buttonFace);
    EXPECT_EQ(p.swatches(4), shown);

    p.erase(1);
    const std::string deleting = p.told();
    EXPECT_NE(deleting.find("«colora»"), std::string::npos) << deleting;
    EXPECT_EQ(readBytes("colora"), savedFile(3));
    EXPECT_EQ(p.swatches(3), wordsOf({0, 1, 2}));
    EXPECT_TRUE(leftovers().empty());

    sickness->on = false;  // room again
    p.save(3);
    EXPECT_EQ(p.told(), "");
    EXPECT_EQ(readBytes("colora"), savedFile(4));
    EXPECT_EQ(p.form.palette.ultimo, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FullDisk,
    testing::Values(Row{"no_room_for_a_new_file", {Step::Open, ENOSPC, 0}, false},
                    Row{"disk_fills_while_writing", {Step::Write, ENOSPC, 2}, false},
                    Row{"quota_reached", {Step::Write, EDQUOT, 0}, false},
                    Row{"disk_fails_to_flush", {Step::Sync, EIO, 0}, false},
                    Row{"share_reports_full_at_close", {Step::Close, ENOSPC, 0}, false},
                    Row{"rename_fails", {Step::Rename, EIO, 0}, false},
                    Row{"folder_fails_to_flush", {Step::SyncFolder, EIO, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A real small disk, filled up by another file: its blocks, or its room for new files.
class RealFullDisk : public WorkingFolder, public testing::WithParamInterface<bool> {};

TEST_P(RealFullDisk, KeepsTheOldFileUntilThereIsRoomAgain) {
    const bool noInodes = GetParam();
    if (!mountSmallDisk("size=64k,nr_inodes=32"))
        GTEST_SKIP() << "cannot mount a small disk here; the injected faults stand in";
    writeBytes("colora", savedFile(3));
    fs::create_directory("filler");
    if (noInodes) {
        for (int i = 0;; ++i) {
            const int fd =
                ::open(("filler/" + std::to_string(i)).c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd < 0) break;
            ::close(fd);
        }
    } else {
        const int fd = ::open("filler/blocks", O_CREAT | O_WRONLY, 0644);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }

    Program p;
    ASSERT_EQ(p.form.palette.ultimo, 2);
    p.save(3);
    const std::string saving = p.told();
    EXPECT_NE(saving.find(std::strerror(ENOSPC)), std::string::npos) << saving;
    EXPECT_EQ(readBytes("colora"), savedFile(3));
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(p.form.palette.ultimo, 2);

    fs::remove_all("filler");
    p.save(3);
    EXPECT_EQ(p.told(), "");
    EXPECT_EQ(readBytes("colora"), savedFile(4));
}

INSTANTIATE_TEST_SUITE_P(Disks, RealFullDisk, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "no_inodes" : "no_blocks"; });

}  // namespace
}  // namespace faults
