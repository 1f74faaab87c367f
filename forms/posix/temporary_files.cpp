#include "forms/posix/temporary_files.h"

#include <dirent.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

#include "forms/posix/paths.h"
#include "forms/posix/system_calls.h"

namespace forms::posix {

namespace {

constexpr const char* ending = ".tmp";

// A rewrite takes milliseconds. The age covers the moment between creating a temporary file and
// locking it, when a process of another machine or container, whose pid means nothing here,
// could not yet be seen to be writing it.
constexpr std::time_t staleAfterSeconds = 60;

// A killed rewrite leaves one name; a start looks at no more than these, whatever the folder
// holds, so that a folder filled with such names on purpose does not slow every start.
constexpr int entriesLookedAt = 20000;
constexpr int candidatesLookedAt = 1000;

bool digits(const std::string& text, std::size_t from, std::size_t to, bool hex = false) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i) {
        const char c = text[i];
        const bool ok = (c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f');
        if (!ok) return false;
    }
    return true;
}

// Whether a process of that pid runs on this machine (a pid reused by another program counts as
// running: the file then waits for a later start).
bool running(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::string temporaryName(const std::string& path) {
    static const std::uint64_t salt = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                      static_cast<std::uint64_t>(std::random_device{}());
    // Threads of one process may each rewrite a file.
    static std::atomic<std::uint64_t> counter = 0;
    char tag[80];
    std::snprintf(tag, sizeof tag, "%ld.%016llx-%llu", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(salt),
                  static_cast<unsigned long long>(counter++));
    std::string name = ".";
    name.append(baseOf(path)).append(".").append(tag).append(ending);
    return besides(folderOf(path), name);
}

pid_t creatorOf(const std::string& entry, const std::string& base) {
    const std::string prefix = "." + base + ".";
    const std::string suffix = ending;
    if (entry.size() <= prefix.size() + suffix.size() || entry.rfind(prefix, 0) != 0 ||
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::size_t pidEnd = entry.find('.', prefix.size());
    const std::size_t dash = entry.find('-', prefix.size());
    const std::size_t end = entry.size() - suffix.size();
    if (pidEnd == std::string::npos || dash == std::string::npos || pidEnd > dash ||
        !digits(entry, prefix.size(), pidEnd) || !digits(entry, pidEnd + 1, dash, true) ||
        !digits(entry, dash + 1, end) || pidEnd - prefix.size() > 9)
        return 0;
    return static_cast<pid_t>(std::stol(entry.substr(prefix.size(), pidEnd - prefix.size())));
}

int removeStaleTemporaries(const std::string& name) {
    // Only beside a file this user may use: a stranger's link leads to nothing of ours.
    const Place place = locate(name);
    if (!place.refused.empty()) return 0;
    const int folder = ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    DIR* dir = ::fdopendir(folder);
    if (dir == nullptr) {
        ::close(folder);
        return 0;
    }
    int removed = 0;
    int looked = 0;
    int named = 0;
    // Anyone who may write the folder can fill it with such names: the start looks at a bounded
    // share of them, and a later start at the next.
    while (const dirent* entry = ::readdir(dir)) {
        if (++looked > entriesLookedAt || named >= candidatesLookedAt) break;
        const std::string entryName = entry->d_name;
        const pid_t pid = creatorOf(entryName, place.leaf);
        if (pid <= 0) continue;
        ++named;
        if (running(pid)) continue;
        const int fd =
            ::openat(folder, entryName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        struct stat now {};
        // A rewrite holds its lock until its file is renamed or removed; a lock this process
        // cannot take, or a system without locks, keeps the file.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            std::time(nullptr) - st.st_mtime >= staleAfterSeconds &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder, entryName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_ino == st.st_ino && now.st_dev == st.st_dev &&
            ::unlinkat(folder, entryName.c_str(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

}  // namespace forms::posix
