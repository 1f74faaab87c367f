// A class folder that the pupils' group may write, and a link named "colora" put there by one
// pupil to another user's own file: whoever opens the program there and saves or deletes must
// find that file unchanged, byte for byte, and be told why nothing was read. A link made by the
// user or by the folder's owner keeps working. Each copy runs as a real user, by number, in a
// child process.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "fault_support.h"

namespace faults {
namespace {

// Users and groups by number only: the system needs no names for them.
constexpr uid_t itPerson = 0;
constexpr uid_t teacher = 62001;
constexpr uid_t pupil = 62002;      // plants the link
constexpr uid_t classmate = 62003;  // opens the program there
constexpr gid_t classGroup = 62000;

void own(const fs::path& path, uid_t uid, gid_t gid, mode_t mode) {
    ASSERT_EQ(::lchown(path.c_str(), uid, gid), 0) << path;
    if (!fs::is_symlink(path)) ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

void makeFile(const fs::path& path, const std::string& bytes, uid_t uid, mode_t mode) {
    writeBytes(path, bytes);
    own(path, uid, uid, mode);
}

void makeFolder(const fs::path& path, uid_t uid, gid_t gid, mode_t mode) {
    fs::create_directories(path);
    own(path, uid, gid, mode);
}

void plant(const fs::path& to, uid_t by) {
    fs::create_symlink(to, "clase/colora");
    own("clase/colora", by, by, 0);
}

// Forty lines of a private diary: a delete that followed the link would cut it to 21.
std::string diary() {
    std::string bytes;
    for (int i = 0; i < 40; ++i) bytes += "día " + std::to_string(i) + ": todo bien\n";
    return bytes;
}

enum class Act { Save, DeleteSwatch4 };

// Starts the program as `user` in the class folder, acts, and returns what the window said.
std::string actAs(uid_t user, bool inClassGroup, Act act) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const gid_t groups[] = {classGroup};
        if (user != itPerson &&
            (::setgroups(inClassGroup ? 1 : 0, groups) != 0 || ::setresgid(user, user, user) != 0 ||
             ::setresuid(user, user, user) != 0))
            ::_exit(3);
        if (::chdir("clase") != 0) ::_exit(4);
        std::string said;
        {
            Program p;
            if (act == Act::Save) {
                p.save(5);
            } else {
                p.erase(3);
            }
            said = p.told();
        }
        if (::write(ends[1], said.data(), said.size()) < 0) ::_exit(5);
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the copy did not run";
    return said;
}

struct Row {
    const char* name;
    std::function<void()> arrange;  // the class folder is "clase", made by the IT person
    uid_t user;
    bool inClassGroup;
    Act act;
    std::string target;                 // the file the link leads to
    std::optional<std::string> before;  // its bytes, or nothing when it does not exist
    bool followed;                      // the link is the user's or the folder owner's
};

class PlantedLink : public WorkingFolder {};

TEST_F(PlantedLink, IsNotFollowedUnlessItsOwnerMayBeTrusted) {
    if (!isRoot()) GTEST_SKIP() << "users of their own need root";
    const std::string notes = "Repasar la mezcla sustractiva\n";
    const std::string shared = savedFile(3);
    const Row rows[] = {
        {"a_classmate_saves",
         [&] {
             makeFolder("casa", classmate, classmate, 0755);
             makeFile("casa/notas.txt", notes, classmate, 0644);
             plant(folder_ / "casa/notas.txt", pupil);
         },
         classmate, true, Act::Save, "casa/notas.txt", notes, false},
        {"a_classmate_deletes_swatch_4",
         [&] {
             makeFolder("casa", classmate, classmate, 0700);
             makeFile("casa/diario.txt", diary(), classmate, 0600);
             plant(folder_ / "casa/diario.txt", pupil);
         },
         classmate, true, Act::DeleteSwatch4, "casa/diario.txt", diary(), false},
        {"the_link_leads_to_nothing",
         [&] {
             makeFolder("casa", classmate, classmate, 0755);
             plant(folder_ / "casa/.hushlogin", pupil);
         },
         classmate, true, Act::Save, "casa/.hushlogin", std::nullopt, false},
        {"the_teacher_who_may_not_write_the_folder_saves",
         [&] {
             makeFolder("profe", teacher, teacher, 0755);
             makeFile("profe/notas_3B.txt", notes, teacher, 0644);
             plant(folder_ / "profe/notas_3B.txt", pupil);
         },
         teacher, false, Act::Save, "profe/notas_3B.txt", notes, false},
        {"the_it_person_deletes",
         [&] {
             makeFolder("root", itPerson, itPerson, 0700);
             makeFile("root/secreto", diary(), itPerson, 0600);
             plant(folder_ / "root/secreto", pupil);
         },
         itPerson, true, Act::DeleteSwatch4, "root/secreto", diary(), false},
        {"a_folder_on_the_way_is_a_strangers_link",
         [&] {
             makeFolder("casa", classmate, classmate, 0755);
             makeFile("casa/colora", notes, classmate, 0644);
             fs::create_symlink(folder_ / "casa", "clase/atajo");
             own("clase/atajo", pupil, pupil, 0);
             fs::create_symlink("atajo/colora", "clase/colora");  // the IT person's own link
         },
         classmate, true, Act::Save, "casa/colora", notes, false},
        {"the_users_own_link",
         [&] {
             makeFolder("casa", classmate, classmate, 0755);
             makeFile("casa/colores", shared, classmate, 0644);
             plant(folder_ / "casa/colores", classmate);
         },
         classmate, true, Act::Save, "casa/colores", shared, true},
        {"the_folder_owners_link_to_a_shared_file",
         [&] {
             makeFolder("comun", itPerson, classGroup, 02775);
             makeFile("comun/colora", shared, itPerson, 0666);
             plant(folder_ / "comun/colora", itPerson);
         },
         classmate, true, Act::Save, "comun/colora", shared, true},
    };
    // The copies step into the folders by relative names: the scratch folder lets them through.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::current_path(folder_);
        for (const char* made : {"clase", "casa", "profe", "root", "comun"}) fs::remove_all(made);
        makeFolder("clase", itPerson, classGroup, 02775);
        row.arrange();
        const std::vector<std::string> names = testing_support::ScratchFolder::entries("clase");
        const std::string said = actAs(row.user, row.inClassGroup, row.act);
        if (row.followed) {
            EXPECT_EQ(readBytes(row.target), shared + line(5) + "\r\n");
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(readBytes(row.target), row.before);
            EXPECT_NE(said.find("«colora»: es un enlace simbólico de otro usuario (uid 62002)"),
                      std::string::npos)
                << said;
        }
        EXPECT_TRUE(fs::is_symlink("clase/colora"));
        EXPECT_EQ(testing_support::ScratchFolder::entries("clase"), names);
    }
}

}  // namespace
}  // namespace faults
