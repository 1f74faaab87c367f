// Real files: what a rewrite leaves on the disk when it works, when a system call fails, and at
// every moment between two of its system calls; what a read makes of odd files; the temporary
// files of killed rewrites.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/posix/posix_file_system.h"
#include "forms/posix/temporary_files.h"
#include "support/scratch_folder.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using forms::Fault;
using forms::Step;
using testing_support::ScratchFolder;

const std::string oldBytes = std::string("old\0line\r\n 9, 8, 7\r\n", 20);
const std::string newBytes = " 1, 2, 3\r\n 4, 5, 6\r\n 7, 8, 9\r\n";

bool isRoot() {
    return ::geteuid() == 0;
}

std::vector<std::string> entries(const fs::path& folder = ".") {
    return ScratchFolder::entries(folder);
}

void expectNamed(const std::string& text, const std::string& cause) {
    EXPECT_NE(text.find("«colora»"), std::string::npos) << text;
    EXPECT_NE(text.find(cause), std::string::npos) << text;
}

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

// Makes "colora" a name of the file "copia" too, so that it is rewritten in place.
void hardLink() {
    fs::create_hard_link("colora", "copia");
}

class PosixFiles : public testing::Test {
protected:
    void SetUp() override {
        scratch_.enter();
        folder_ = scratch_.path();
    }
    void TearDown() override { scratch_.leave(); }

    fs::path folder_;
    forms::PosixFileSystem files_;

private:
    ScratchFolder scratch_;
};

// ---- Reading ----

TEST_F(PosixFiles, ReadGivesTheBytesOrSaysWhy) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
        forms::ReadStatus status;
        std::string bytes;        // when read
        const char* cause;        // when not
        bool notForRoot = false;  // root reads whatever the mode says
    };
    using namespace std::string_literals;
    const Row rows[] = {
        {"plain", [] { ScratchFolder::write("colora", oldBytes); }, forms::ReadStatus::Ok, oldBytes,
         ""},
        {"empty", [] { ScratchFolder::write("colora", ""); }, forms::ReadStatus::Ok, "", ""},
        // What a crash leaves of a file that grew but was never written is no colour.
        {"nul_tail_after_a_crash", [] { ScratchFolder::write("colora", " 1, 2, 3\r\n\0\0\0\0"s); },
         forms::ReadStatus::Ok, " 1, 2, 3\r\n", ""},
        {"nul_inside_stays", [] { ScratchFolder::write("colora", "\0a\0\r\n"s); },
         forms::ReadStatus::Ok, "\0a\0\r\n"s, ""},
        {"only_nul_bytes", [] { ScratchFolder::write("colora", "\0\0"s); }, forms::ReadStatus::Ok,
         "", ""},
        {"missing", [] {}, forms::ReadStatus::Missing, "", "No such file"},
        {"no_permission",
         [] {
             ScratchFolder::write("colora", oldBytes);
             fs::permissions("colora", fs::perms::none);
         },
         forms::ReadStatus::Failed, "", "Permission denied", true},
        {"folder", [] { fs::create_directory("colora"); }, forms::ReadStatus::Failed, "",
         "Is a directory"},
        {"named_pipe", [] { ::mkfifo("colora", 0644); }, forms::ReadStatus::Failed, "",
         "no es un fichero normal"},
        {"link_to_dev_zero", [] { fs::create_symlink("/dev/zero", "colora"); },
         forms::ReadStatus::Failed, "", "no es un fichero normal"},
        {"link_to_dev_null", [] { fs::create_symlink("/dev/null", "colora"); },
         forms::ReadStatus::Failed, "", "no es un fichero normal"},
        {"link_to_a_folder",
         [] {
             fs::create_directory("shelf");
             fs::create_symlink("shelf", "colora");
         },
         forms::ReadStatus::Failed, "", "Is a directory"},
        {"link_loop", [] { fs::create_symlink("colora", "colora"); }, forms::ReadStatus::Failed, "",
         "Too many levels of symbolic links"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colora");
        fs::remove_all("shelf");
        if (row.notForRoot && isRoot()) continue;
        row.arrange();
        const forms::ReadResult read = files_.read("colora");
        EXPECT_EQ(read.status, row.status);
        EXPECT_EQ(read.bytes, row.bytes);
        EXPECT_NE(read.reason.find(row.cause), std::string::npos) << read.reason;
        EXPECT_FALSE(read.truncated);
    }
}

TEST_F(PosixFiles, ReadStopsAtItsLimit) {
    forms::PosixFileSystem small({}, 100);
    for (const std::size_t size : {99u, 100u, 101u, 5000u}) {
        SCOPED_TRACE(size);
        ScratchFolder::write("colora", std::string(size, 'x'));
        const forms::ReadResult read = small.read("colora");
        EXPECT_EQ(read.status, forms::ReadStatus::Ok);
        EXPECT_EQ(read.bytes, std::string(std::min<std::size_t>(size, 100), 'x'));
        EXPECT_EQ(read.truncated, size > 100);
    }
}

// ---- Rewriting ----

TEST_F(PosixFiles, ANewFileTakesTheUsersUmask) {
    const mode_t mask = ::umask(027);
    const forms::WriteResult written = files_.replace("colora", newBytes);
    ::umask(mask);
    EXPECT_TRUE(written.ok) << written.failure;
    EXPECT_EQ(ScratchFolder::bytes("colora"), newBytes);
    struct stat st {};
    ASSERT_EQ(::stat("colora", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
}

// Each way of replacing the content, with each kind of trouble a disk may give: the old content
// stays whole when the rewrite fails, nothing is left behind, and the result says why.
TEST_F(PosixFiles, AFailedRewriteKeepsTheOldContent) {
    struct Row {
        const char* name;
        bool inPlace;  // colora has a second name, so it is rewritten in place
        Script script;
        const char* cause;
    };
    const Row rows[] = {
        {"create", false, once(Step::Open, {{ENOSPC}}), "No space left"},
        {"short_write_then_full", false, once(Step::Write, {{0, 3}, {ENOSPC}}), "No space left"},
        {"write_error", false, once(Step::Write, {{EIO}}), "Input/output error"},
        {"write_takes_nothing", false, once(Step::Write, {{0, 0}}), "Input/output error"},
        {"fsync", false, once(Step::Sync, {{EIO}}), "Input/output error"},
        {"close", false, once(Step::Close, {{EIO}}), "Input/output error"},
        {"rename", false, once(Step::Rename, {{EXDEV}}), "Invalid cross-device link"},
        {"in_place_open", true, once(Step::OpenFile, {{EACCES}}), "Permission denied"},
        {"in_place_no_room", true, once(Step::Reserve, {{ENOSPC}}), "No space left"},
        {"in_place_write", true, once(Step::Write, {{0, 5}, {EIO}}), "Input/output error"},
        {"in_place_fsync", true, once(Step::Sync, {{EIO}}), "Input/output error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colora");
        fs::remove_all("copia");
        ScratchFolder::write("colora", oldBytes);
        if (row.inPlace) hardLink();
        forms::PosixFileSystem sick(row.script.hook());
        const forms::WriteResult written = sick.replace("colora", newBytes);
        EXPECT_FALSE(written.ok);
        expectNamed(written.failure, row.cause);
        EXPECT_EQ(ScratchFolder::bytes("colora"), oldBytes);
        const std::vector<std::string> names = row.inPlace
                                                   ? std::vector<std::string>{"colora", "copia"}
                                                   : std::vector<std::string>{"colora"};
        EXPECT_EQ(entries(), names);
        if (row.inPlace) {
            EXPECT_EQ(fs::hard_link_count("colora"), 2u);
        }
    }
}

TEST_F(PosixFiles, AShorterContentInPlaceCutFailingKeepsTheOldContent) {
    ScratchFolder::write("colora", oldBytes + oldBytes);
    hardLink();
    forms::PosixFileSystem sick(once(Step::Truncate, {{EIO}}).hook());
    const forms::WriteResult written = sick.replace("colora", newBytes);
    EXPECT_FALSE(written.ok);
    expectNamed(written.failure, "Input/output error");
    EXPECT_EQ(ScratchFolder::bytes("copia"), oldBytes + oldBytes);
}

TEST_F(PosixFiles, PassingTroubleStillSaves) {
    struct Row {
        const char* name;
        bool inPlace;
        Script script;
        bool warning;  // the new content is in place; the user learns it may not survive a crash
    };
    const Row rows[] = {
        {"one_byte_per_write", false, always(Step::Write, {0, 1}), false},
        {"interrupted_open", false, once(Step::Open, {{EINTR}}), false},
        {"temporary_name_taken", false, once(Step::Open, {{EEXIST}, {EEXIST}}), false},
        {"interrupted_writes", false, once(Step::Write, {{0, 5}, {EINTR}, {EINTR}}), false},
        {"interrupted_fsync", false, once(Step::Sync, {{EINTR}}), false},
        {"interrupted_close", false, once(Step::Close, {{EINTR}}), false},
        // A folder closed to the user, or an owner that cannot be given: in place.
        {"folder_refuses_a_new_file", false, once(Step::Open, {{EACCES}}), false},
        {"owner_cannot_be_kept", false, once(Step::Owner, {{EPERM}}), false},
        {"in_place_interrupted", true, once(Step::Write, {{0, 5}, {EINTR}}), false},
        {"folder_sync", false, once(Step::SyncFolder, {{EIO}}), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colora");
        fs::remove_all("copia");
        ScratchFolder::write("colora", oldBytes);
        if (row.inPlace) hardLink();
        forms::PosixFileSystem shaky(row.script.hook());
        const forms::WriteResult written = shaky.replace("colora", newBytes);
        EXPECT_TRUE(written.ok) << written.failure;
        EXPECT_EQ(ScratchFolder::bytes("colora"), newBytes);
        EXPECT_EQ(entries().size(), row.inPlace ? 2u : 1u);
        if (row.warning) {
            expectNamed(written.warning, "Input/output error");
        } else {
            EXPECT_EQ(written.warning, "");
        }
    }
}

// A crash can come between any two system calls of a rewrite. The fault hook runs just before
// each of them, so it reads the file there as the next start would: it must always be the old
// content or the new one, never a mix, a cut-off line or an extra one.
TEST_F(PosixFiles, BetweenAnyTwoCallsTheFileReadsAsTheOldOrTheNewContent) {
    const std::string longer = oldBytes + newBytes + newBytes;
    struct Row {
        const char* name;
        bool inPlace;
        std::string before;
        std::string after;
    };
    const Row rows[] = {
        {"by_rename", false, oldBytes, newBytes},
        {"by_rename_empty", false, oldBytes, ""},
        {"in_place_longer", true, oldBytes, longer},
        {"in_place_shorter", true, longer, oldBytes},
        {"in_place_same_length", true, newBytes, std::string(newBytes.rbegin(), newBytes.rend())},
        {"in_place_to_nothing", true, oldBytes, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colora");
        fs::remove_all("copia");
        ScratchFolder::write("colora", row.before);
        if (row.inPlace) hardLink();
        forms::PosixFileSystem reader;
        std::vector<Step> seen;
        forms::PosixFileSystem watched([&](Step step) {
            seen.push_back(step);
            const std::string now = reader.read("colora").bytes;
            EXPECT_TRUE(now == row.before || now == row.after)
                << "before step " << static_cast<int>(step) << ": " << now;
            return Fault{};
        });
        EXPECT_TRUE(watched.replace("colora", row.after).ok);
        EXPECT_EQ(reader.read("colora").bytes, row.after);
        EXPECT_EQ(ScratchFolder::bytes("colora"), row.after) << "no NUL tail is left";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), Step::Write),
                  row.after.empty() && !row.inPlace ? 0 : 1);
    }
}

// The order of the system calls of each way of rewriting, one row a way: the lock comes before
// everything and goes after the last sync; the content is on disk before it takes the file's
// place, and the rename is made durable by the folder's sync.
TEST_F(PosixFiles, EachWayOfRewritingRunsItsCallsInOrder) {
    using S = Step;
    const std::string longer = oldBytes + newBytes;
    struct Row {
        const char* name;
        std::optional<std::string> before;  // nothing: there is no file yet
        bool inPlace;
        std::string after;
        std::vector<Step> calls;
    };
    const Row rows[] = {
        {"new_file",
         std::nullopt,
         false,
         newBytes,
         {S::Lock, S::Open, S::Write, S::Sync, S::Close, S::Rename, S::SyncFolder, S::Unlock}},
        {"by_rename",
         oldBytes,
         false,
         newBytes,
         {S::Lock, S::Open, S::Owner, S::Write, S::Sync, S::Close, S::Rename, S::SyncFolder,
          S::Unlock}},
        {"by_rename_to_nothing",
         oldBytes,
         false,
         "",
         {S::Lock, S::Open, S::Owner, S::Sync, S::Close, S::Rename, S::SyncFolder, S::Unlock}},
        {"in_place_longer",
         oldBytes,
         true,
         longer,
         {S::Lock, S::OpenFile, S::Reserve, S::Write, S::Sync, S::Unlock}},
        {"in_place_shorter",
         longer,
         true,
         oldBytes,
         {S::Lock, S::OpenFile, S::Write, S::Truncate, S::Sync, S::Unlock}},
        {"in_place_same_length",
         newBytes,
         true,
         std::string(newBytes.rbegin(), newBytes.rend()),
         {S::Lock, S::OpenFile, S::Write, S::Sync, S::Unlock}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* name : {"colora", "copia"}) fs::remove_all(name);
        if (row.before) ScratchFolder::write("colora", *row.before);
        if (row.inPlace) hardLink();
        std::vector<Step> calls;
        forms::PosixFileSystem recorded([&](Step step) {
            calls.push_back(step);
            return Fault{};
        });
        EXPECT_TRUE(recorded.replace("colora", row.after).ok);
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(ScratchFolder::bytes("colora"), row.after);
    }
}

TEST_F(PosixFiles, WhatStandsInTheWayIsNotReplaced) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
        std::string kept;  // what is still there afterwards
    };
    const Row rows[] = {
        {"folder",
         [] {
             fs::create_directory("colora");
             ScratchFolder::write("colora/inside", oldBytes);
         },
         "colora/inside"},
        {"link_loop", [] { fs::create_symlink("colora", "colora"); }, ""},
        {"link_into_a_missing_folder", [] { fs::create_symlink("gone/colours", "colora"); }, ""},
        {"named_pipe", [] { ::mkfifo("colora", 0644); }, ""},
        {"link_to_a_folder",
         [] {
             fs::create_directory("shelf");
             fs::create_symlink("shelf", "colora");
         },
         ""},
        {"link_to_dev_null", [] { fs::create_symlink("/dev/null", "colora"); }, ""},
        // As /dev/null; only root may make one, and the row then stands for every device.
        {"device_node", [] { ::mknod("colora", S_IFCHR | 0666, makedev(1, 3)); }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colora");
        fs::remove_all("shelf");
        row.arrange();
        const auto kind = fs::symlink_status("colora").type();
        if (kind == fs::file_type::not_found) continue;  // a device only root can make
        const forms::WriteResult written = files_.replace("colora", newBytes);
        EXPECT_FALSE(written.ok);
        expectNamed(written.failure, "");
        EXPECT_EQ(fs::symlink_status("colora").type(), kind);
        if (!row.kept.empty()) {
            EXPECT_EQ(ScratchFolder::bytes(row.kept), oldBytes);
        }
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        for (const std::string& name : entries()) EXPECT_NE(name.rfind(".colora.", 0), 0u) << name;
    }
}

TEST_F(PosixFiles, ARewriteThroughALinkKeepsTheLink) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"relative_link",
         [] {
             ScratchFolder::write("real/colours", oldBytes);
             fs::create_symlink("real/colours", "colora");
         }},
        {"chain_of_links",
         [] {
             ScratchFolder::write("real/colours", oldBytes);
             fs::create_symlink("colours", "real/hop");
             fs::create_symlink("real/hop", "colora");
         }},
        {"absolute_link",
         [this] {
             ScratchFolder::write("real/colours", oldBytes);
             fs::create_symlink(folder_ / "real" / "colours", "colora");
         }},
        {"dangling_link", [] { fs::create_symlink("real/colours", "colora"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colora");
        fs::remove_all("real");
        fs::create_directory("real");
        row.arrange();
        const auto linkBefore = fs::read_symlink("colora");
        auto realAfter = entries("real");
        if (std::find(realAfter.begin(), realAfter.end(), "colours") == realAfter.end()) {
            realAfter.push_back("colours");
            std::sort(realAfter.begin(), realAfter.end());
        }
        EXPECT_TRUE(files_.replace("colora", newBytes).ok);
        EXPECT_EQ(fs::read_symlink("colora"), linkBefore);
        EXPECT_EQ(ScratchFolder::bytes("real/colours"), newBytes);
        EXPECT_EQ(entries(), (std::vector<std::string>{"colora", "real"}));
        EXPECT_EQ(entries("real"), realAfter);
    }
}

// A link put in the file's place after the walk that found the file, just before the rewrite
// opens it, is not followed: the file it leads to keeps its content.
// A kill can split a write only between two pages of it, so a rewrite in place, which cannot
// keep the old content aside, takes at most a page: old and new content alike.
TEST_F(PosixFiles, ARewriteInPlaceTakesAPageAtMost) {
    const auto page = static_cast<std::size_t>(std::max(::sysconf(_SC_PAGESIZE), 4096L));
    struct Row {
        const char* name;
        std::size_t before;
        std::size_t after;
        bool ok;
    };
    const Row rows[] = {
        {"grows_to_a_page", 10, page, true},
        {"shrinks_from_a_page", page, 10, true},
        {"grows_past_a_page", 10, page + 1, false},
        {"shrinks_from_past_a_page", page + 1, 10, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* name : {"colora", "copia"}) fs::remove_all(name);
        const std::string before(row.before, 'o');
        const std::string after(row.after, 'n');
        ScratchFolder::write("colora", before);
        hardLink();
        const forms::WriteResult written = files_.replace("colora", after);
        EXPECT_EQ(written.ok, row.ok) << written.failure;
        EXPECT_EQ(ScratchFolder::bytes("colora"), row.ok ? after : before);
        if (!row.ok) expectNamed(written.failure, "se reescribe en su sitio");
    }
}

TEST_F(PosixFiles, ALinkPutInTheWayDuringARewriteIsNotFollowed) {
    struct Row {
        const char* name;
        bool inPlace;
        Step swappedBefore;
        bool ok;  // by rename the new file takes the link's place
    };
    const Row rows[] = {
        {"by_rename", false, Step::Rename, true},
        {"in_place", true, Step::OpenFile, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* name : {"colora", "copia", "ajeno"}) fs::remove_all(name);
        ScratchFolder::write("colora", oldBytes);
        ScratchFolder::write("ajeno", oldBytes);
        if (row.inPlace) hardLink();
        forms::PosixFileSystem swapping([&](Step step) {
            if (step == row.swappedBefore) {
                fs::remove("colora");
                fs::create_symlink("ajeno", "colora");
            }
            return Fault{};
        });
        const forms::WriteResult written = swapping.replace("colora", newBytes);
        EXPECT_EQ(written.ok, row.ok) << written.failure;
        EXPECT_EQ(ScratchFolder::bytes("ajeno"), oldBytes);
        if (!row.ok) expectNamed(written.failure, "Too many levels of symbolic links");
    }
}

TEST_F(PosixFiles, AFileWithoutWritePermissionIsNotReplaced) {
    if (isRoot()) GTEST_SKIP() << "root may write any file";
    ScratchFolder::write("colora", oldBytes);
    fs::permissions("colora", fs::perms::owner_read);
    const forms::WriteResult written = files_.replace("colora", newBytes);
    EXPECT_FALSE(written.ok);
    expectNamed(written.failure, "Permission denied");
    EXPECT_EQ(ScratchFolder::bytes("colora"), oldBytes);
}

// ---- Who the file belongs to ----

// Users and groups by number only: the system needs no names for them.
constexpr uid_t teacher = 61001;
constexpr uid_t pupil = 61002;
constexpr gid_t pupils = 61002;  // the pupil's own group
constexpr gid_t classGroup = 61000;
constexpr uid_t root = 0;

struct Identity {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Identity&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Identity& id) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(id.mode));
    return os << "uid " << id.uid << " gid " << id.gid << " mode " << mode;
}

void make(const fs::path& path, const std::string& bytes, Identity id) {
    ScratchFolder::write(path, bytes);
    ASSERT_EQ(::lchown(path.c_str(), id.uid, id.gid), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), id.mode), 0) << path;
}

void makeFolder(const fs::path& path, Identity id) {
    fs::create_directories(path);
    ASSERT_EQ(::chown(path.c_str(), id.uid, id.gid), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), id.mode), 0) << path;
}

Identity identityOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {0, 0, 0};
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

// The extended attributes of a file, names and values; an access control list is one of them.
std::map<std::string, std::string> attributesOf(const fs::path& path) {
    std::map<std::string, std::string> attributes;
    std::vector<char> names(4096);
    const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
    for (ssize_t at = 0; at < size;) {
        const std::string name = names.data() + at;
        at += static_cast<ssize_t>(name.size()) + 1;
        std::vector<char> value(4096);
        const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        attributes[name] =
            std::string(value.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    }
    return attributes;
}

// An access control list that also lets `user` read and write, for a file of mode 0664, in the
// kernel's own form: a version, then (tag, permissions, id) for each entry in order.
std::string aclAlsoFor(uid_t user) {
    std::string bytes;
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    put(2, 4);
    const std::uint32_t none = 0xFFFFFFFF;
    const std::uint32_t entries[][3] = {
        {0x01, 6, none}, {0x02, 6, user}, {0x04, 6, none}, {0x10, 6, none}, {0x20, 4, none}};
    for (const auto& entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return bytes;
}

// Sets an attribute where the file system keeps them; elsewhere the row shows only the rest.
bool setAttribute(const char* path, const char* name, const std::string& value) {
    if (::setxattr(path, name, value.data(), value.size(), 0) == 0) return true;
    EXPECT_EQ(errno, ENOTSUP) << name;
    return false;
}

// Rewrites "colora" in the working directory as `user`, a member of the class group, in a child
// process; the failure when it did not work.
std::string replaceAs(uid_t user, const std::string& bytes) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const gid_t groups[] = {classGroup};
        if (user != root &&
            (::setgroups(1, groups) != 0 || ::setresgid(pupils, pupils, pupils) != 0 ||
             ::setresuid(user, user, user) != 0))
            ::_exit(3);
        forms::PosixFileSystem files;
        const forms::WriteResult written = files.replace("colora", bytes);
        if (::write(ends[1], written.failure.data(), written.failure.size()) < 0) ::_exit(4);
        ::_exit(written.ok ? 0 : 1);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return "the saver did not run";
    return WEXITSTATUS(status) == 0 ? "" : said.empty() ? "failed" : said;
}

// A class folder shared by a group, a private file, a hard link, a writable file in a folder the
// user may not write to, a link: each file keeps its owner, group, mode and links through a save.
TEST_F(PosixFiles, ASaveKeepsTheFilesOwnerGroupModeAndLinks) {
    if (!isRoot()) GTEST_SKIP() << "giving files to other users needs root";
    struct Row {
        const char* name;
        std::function<void()> arrange;  // in the row's own folder
        uid_t saver;
        std::string file;  // the file behind "colora"
        Identity kept;
        std::vector<std::string> otherNames;  // further names of the same file
    };
    const Identity shared{teacher, classGroup, 0664};
    const Row rows[] = {
        {"class_folder_teachers_file",
         [&] {
             makeFolder(".", {teacher, classGroup, 02775});
             make("colora", oldBytes, shared);
         },
         pupil,
         "colora",
         shared,
         {}},
        {"class_folder_pupils_own_file",
         [&] {
             makeFolder(".", {teacher, classGroup, 02775});
             make("colora", oldBytes, {pupil, classGroup, 0664});
         },
         pupil,
         "colora",
         {pupil, classGroup, 0664},
         {}},
        {"private_file",
         [&] {
             makeFolder(".", {pupil, pupils, 0755});
             make("colora", oldBytes, {pupil, pupils, 0600});
         },
         pupil,
         "colora",
         {pupil, pupils, 0600},
         {}},
        {"root_saves_a_pupils_file",
         [&] {
             make("colora", oldBytes, {pupil, classGroup, 0640});
         },
         root,
         "colora",
         {pupil, classGroup, 0640},
         {}},
        {"hard_link",
         [&] {
             makeFolder(".", {pupil, pupils, 0755});
             make("colora", oldBytes, {pupil, pupils, 0644});
             hardLink();
         },
         pupil,
         "colora",
         {pupil, pupils, 0644},
         {"copia"}},
        {"writable_file_in_a_closed_folder",
         [&] {
             make("colora", oldBytes, {pupil, pupils, 0644});
             makeFolder(".", {teacher, classGroup, 0755});
         },
         pupil,
         "colora",
         {pupil, pupils, 0644},
         {}},
        {"access_control_list",
         [&] {
             makeFolder(".", {teacher, classGroup, 02775});
             make("colora", oldBytes, shared);
             setAttribute("colora", "system.posix_acl_access", aclAlsoFor(pupil + 1));
         },
         root,
         "colora",
         shared,
         {}},
        {"user_attribute",
         [&] {
             make("colora", oldBytes, {pupil, pupils, 0644});
             setAttribute("colora", "user.velmo.clase", "3B");
         },
         root,
         "colora",
         {pupil, pupils, 0644},
         {}},
        {"symbolic_link",
         [&] {
             makeFolder(".", {pupil, pupils, 0755});
             makeFolder("real", {teacher, classGroup, 02775});
             make("real/colours", oldBytes, shared);
             fs::create_symlink("real/colours", "colora");
             ASSERT_EQ(::lchown("colora", pupil, pupils), 0);  // the pupil's own link
         },
         pupil,
         "real/colours",
         shared,
         {}},
    };
    // The children step into the row folders by relative names, but the scratch folder must let
    // them through.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path place = folder_ / row.name;
        fs::create_directory(place);
        fs::current_path(place);
        row.arrange();
        const bool link = fs::is_symlink("colora");
        const auto attributes = attributesOf(row.file);
        EXPECT_EQ(replaceAs(row.saver, newBytes), "");
        EXPECT_EQ(ScratchFolder::bytes(row.file), newBytes);
        EXPECT_EQ(identityOf(row.file), row.kept);
        EXPECT_EQ(attributesOf(row.file), attributes);
        EXPECT_EQ(fs::hard_link_count(row.file), 1 + row.otherNames.size());
        for (const std::string& other : row.otherNames) {
            EXPECT_EQ(ScratchFolder::bytes(other), newBytes) << other;
            EXPECT_TRUE(fs::equivalent(other, row.file)) << other;
        }
        EXPECT_EQ(fs::is_symlink("colora"), link);
        std::vector<std::string> expected{"colora"};
        for (const std::string& other : row.otherNames) expected.push_back(other);
        if (link) expected.push_back("real");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries(), expected) << "nothing is left behind";
        fs::current_path(folder_);
    }
}

// A folder with a default access control list gives it to every new file, the temporary file of
// a rewrite among them: a file that had no list of its own does not gain the folder's, while a
// file made new there takes it, as the folder asks.
TEST_F(PosixFiles, ASaveInAFolderWithADefaultListKeepsAFileWithoutOne) {
    fs::create_directory("clase");
    fs::permissions("clase", fs::perms::all);
    if (!setAttribute("clase", "system.posix_acl_default", aclAlsoFor(pupil)))
        GTEST_SKIP() << "no access control lists here";
    ScratchFolder::write("clase/colora", oldBytes);
    ASSERT_EQ(::chmod("clase/colora", 0640), 0);
    ::removexattr("clase/colora", "system.posix_acl_access");  // made by hand, without one
    const auto attributes = attributesOf("clase/colora");
    EXPECT_TRUE(files_.replace("clase/colora", newBytes).ok);
    EXPECT_EQ(attributesOf("clase/colora"), attributes);
    EXPECT_EQ(identityOf("clase/colora").mode, 0640u);
    EXPECT_TRUE(files_.replace("clase/nuevo", newBytes).ok);
    EXPECT_EQ(attributesOf("clase/nuevo").count("system.posix_acl_access"), 1u);
}

// ---- Real disks that refuse ----

TEST_F(PosixFiles, AReadOnlyDiskKeepsTheOldFile) {
    testing_support::SmallDisk disk(folder_ / "shelf", "size=64k");
    if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
    ScratchFolder::write("shelf/colora", oldBytes);
    ASSERT_TRUE(disk.makeReadOnly());
    fs::current_path("shelf");
    const forms::WriteResult written = files_.replace("colora", newBytes);
    EXPECT_FALSE(written.ok);
    expectNamed(written.failure, "Read-only file system");
    EXPECT_EQ(ScratchFolder::bytes("colora"), oldBytes);
    EXPECT_EQ(entries(), std::vector<std::string>{"colora"});
    fs::current_path(folder_);
}

// A disk with room for exactly so much: the new content fits or the old one stays, whichever way
// the file is rewritten.
TEST_F(PosixFiles, AFullDiskKeepsTheOldFile) {
    testing_support::SmallDisk disk(folder_ / "disk", "size=64k");
    if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
    fs::current_path("disk");
    struct Row {
        const char* name;
        bool inPlace;
        long long beyondFree;  // the new content's size less the free space beside the old file
        bool fits;
        std::size_t oldSize = 4096;
    };
    const Row rows[] = {
        {"below", false, -20000, true},
        {"at", false, 0, true},
        {"above", false, 1, false},
        {"far_above", false, 100000, false},
        // In place the old file's own blocks are reused, so the room is the free space and them;
        // a rewrite in place takes a page at most, so the disk is filled first.
        {"in_place_at", true, 4096, true},
        {"in_place_above", true, 1, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("colora");
        fs::remove_all("copia");
        fs::remove_all("relleno");
        ScratchFolder::write("colora", std::string(row.oldSize, 'o'));
        if (row.inPlace) {
            hardLink();
            ScratchFolder::write("relleno",
                                 std::string(static_cast<std::size_t>(disk.freeBytes()), 'r'));
            ASSERT_EQ(disk.freeBytes(), 0);
        }
        const std::string before = ScratchFolder::read("colora");
        const long long size = disk.freeBytes() + row.beyondFree;
        ASSERT_GT(size, 0);
        const std::string bytes(static_cast<std::size_t>(size), 'x');
        const forms::WriteResult written = files_.replace("colora", bytes);
        EXPECT_EQ(written.ok, row.fits) << written.failure;
        EXPECT_EQ(ScratchFolder::bytes("colora"), row.fits ? bytes : before);
        EXPECT_EQ(entries().size(), row.inPlace ? 3u : 1u);
        if (!row.fits) expectNamed(written.failure, "No space left");
    }
    fs::current_path(folder_);
}

// ---- Temporary files that killed rewrites left ----

// A pid that no process has now: a child's, once it has ended.
pid_t pidOfAnEndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string temporaryOf(const std::string& base, pid_t pid) {
    return "." + base + "." + std::to_string(pid) + ".00c0ffee12345678-3.tmp";
}

void age(const fs::path& path) {
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

TEST_F(PosixFiles, TemporaryNamesCarryTheirWritersPid) {
    const std::string made = forms::posix::temporaryName("shelf/colora");
    EXPECT_EQ(made.rfind("shelf/.colora.", 0), 0u) << made;
    EXPECT_EQ(forms::posix::creatorOf(made.substr(6), "colora"), ::getpid()) << made;
    for (const char* other : {".colora.tmp", ".colora.12.tmp", ".colora.12.ab-.tmp",
                              ".colora.x2.ab-1.tmp", ".colorpre.12.ab-1.tmp", "colora.12.ab-1.tmp",
                              ".colora.12.ab-1.tmp~", ".colora.1234567890.ab-1.tmp"}) {
        EXPECT_EQ(forms::posix::creatorOf(other, "colora"), 0) << other;
    }
}

TEST_F(PosixFiles, ATemporaryFileGoesOnlyOnceNobodyCanBeWritingIt) {
    const pid_t gone = pidOfAnEndedProcess();
    struct Row {
        const char* name;
        std::string file;
        bool old;     // made an hour ago
        bool locked;  // someone holds its lock
        bool removed;
    };
    const Row rows[] = {
        {"left_by_a_killed_save", temporaryOf("colora", gone), true, false, true},
        {"its_lock_is_held", temporaryOf("colora", gone), true, true, false},
        {"its_writer_runs", temporaryOf("colora", ::getpid()), true, false, false},
        {"just_made", temporaryOf("colora", gone), false, false, false},
        {"of_another_file", temporaryOf("colorpre", gone), true, false, false},
        {"not_a_temporary_name", ".colora.old", true, false, false},
    };
    ScratchFolder::write("colora", oldBytes);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder::write(row.file, "half a colour");
        if (row.old) age(row.file);
        int holder = -1;
        if (row.locked) {
            holder = ::open(row.file.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        }
        EXPECT_EQ(files_.removeStaleTemporaries("colora"), row.removed ? 1 : 0);
        EXPECT_EQ(fs::exists(row.file), !row.removed);
        EXPECT_EQ(ScratchFolder::bytes("colora"), oldBytes);
        if (holder >= 0) ::close(holder);
        fs::remove(row.file);
    }
}

TEST_F(PosixFiles, TemporaryFilesAreLookedForBesideTheFileALinkLeadsTo) {
    const std::string left = "real/" + temporaryOf("colours", pidOfAnEndedProcess());
    fs::create_directory("real");
    ScratchFolder::write("real/colours", oldBytes);
    ScratchFolder::write(left, "half");
    age(left);
    fs::create_symlink("real/colours", "colora");
    EXPECT_EQ(files_.removeStaleTemporaries("colora"), 1);
    EXPECT_EQ(entries("real"), std::vector<std::string>{"colours"});
}

// While a rewrite runs, another copy's start sees its temporary file locked.
TEST_F(PosixFiles, ARewriteHoldsTheLockOfItsTemporaryFile) {
    ScratchFolder::write("colora", oldBytes);
    int checks = 0;
    forms::PosixFileSystem watched([&](Step step) {
        if (step != Step::Write && step != Step::Rename) return Fault{};
        for (const std::string& name : entries()) {
            if (name == "colora") continue;
            ++checks;
            const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0)
                << name << " before step " << static_cast<int>(step);
            ::close(fd);
        }
        return Fault{};
    });
    EXPECT_TRUE(watched.replace("colora", newBytes).ok);
    EXPECT_EQ(checks, 2);
}

}  // namespace
