// A real disk that fills up while the palette saves: the old "colora" must stay whole, nothing may
// be left behind, and once there is room again saving works. Each failing system call of a rewrite
// is tested at the file system (posix_file_system_test), and what the palette does after a failed
// save or delete in palette_editing_test.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "fault_support.h"

namespace faults {
namespace {

// A real small disk, filled up by another file: its blocks, or its room for new files.
class RealFullDisk : public WorkingFolder, public testing::WithParamInterface<bool> {};

TEST_P(RealFullDisk, KeepsTheOldFileUntilThereIsRoomAgain) {
    const bool noInodes = GetParam();
    if (!mountSmallDisk("size=64k,nr_inodes=32")) GTEST_SKIP() << "cannot mount a small disk here";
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
