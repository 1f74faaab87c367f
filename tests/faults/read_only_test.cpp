// A working folder or a "colora" that cannot be written: a class's shared folder, a CD, a
// write-protected USB stick. The saved colours must stay and the window must keep working.
#include <sys/stat.h>

#include <string>

#include "fault_support.h"

namespace faults {
namespace {

enum class Lock { Folder, File };

struct Row {
    const char* name;
    Lock lock;
    int saved;  // colours in "colora" beforehand; -1 for no file at all
};

class ReadOnly : public WorkingFolder, public testing::WithParamInterface<Row> {
protected:
    // Locks the folder or the file; false where this user cannot be kept from writing.
    bool lock(const Row& row) {
        if (row.lock == Lock::File) {
            if (isRoot()) return false;  // root writes any file
            fs::permissions("colora", fs::perms::owner_read | fs::perms::group_read);
            return true;
        }
        if (isRoot()) {
            // Root writes into any folder, but not onto a read-only disk.
            if (!mountSmallDisk("size=64k")) return false;
            if (row.saved >= 0) writeBytes("colora", savedFile(row.saved));
            return remountReadOnly();
        }
        // A file the user may write is rewritten in place even in a closed folder.
        if (fs::exists("colora")) fs::permissions("colora", fs::perms::owner_read);
        fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
};

TEST_P(ReadOnly, KeepsTheSavedColoursAndTheWindowWorks) {
    const Row& row = GetParam();
    if (row.saved >= 0) writeBytes("colora", savedFile(row.saved));
    if (!lock(row)) GTEST_SKIP() << "this user cannot be kept from writing here";
    const std::optional<std::string> before = readBytes("colora");
    const int n = row.saved < 0 ? 0 : row.saved;

    Program p;
    ASSERT_EQ(p.form.palette.ultimo, n - 1);
    p.save(200);
    const std::string saving = p.told();
    EXPECT_NE(saving.find("«colora»"), std::string::npos) << saving;
    EXPECT_EQ(readBytes("colora"), before);
    EXPECT_EQ(p.form.palette.ultimo, n - 1);
    EXPECT_TRUE(p.form.Command3.enabled()) << "the user may try again";
    EXPECT_EQ(p.form.Label7[n].backColour(), forms::system_colour::buttonFace);

    if (n > 0) {
        p.erase(0);
        const std::string deleting = p.told();
        EXPECT_NE(deleting.find("«colora»"), std::string::npos) << deleting;
        EXPECT_EQ(readBytes("colora"), before);
        EXPECT_EQ(p.form.palette.ultimo, n - 1);
        EXPECT_EQ(p.form.Label7[0].backColour(), wordsOf({0})[0]);
    }

    // The rest of the window goes on as usual.
    p.form.Command5.click();
    EXPECT_TRUE(p.form.Command6.enabled());
    p.form.Label7[3].onClick();
    EXPECT_EQ(p.form.Label7[3].border(), forms::Border::None);
    p.form.Command6.click();
    EXPECT_EQ(p.form.palette.ultimo, n - 1);
    EXPECT_TRUE(leftovers().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnly,
                         testing::Values(Row{"folder_with_colours", Lock::Folder, 3},
                                         Row{"folder_without_colora", Lock::Folder, -1},
                                         Row{"full_palette_in_folder", Lock::Folder, 21},
                                         Row{"colora_write_protected", Lock::File, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace faults
