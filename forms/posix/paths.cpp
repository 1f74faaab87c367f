/*
 * Turns a path into an open folder and a final name, following symbolic links by hand so that each
 * one can be checked first. `locate` keeps a queue of components still to walk: a directory moves
 * the open folder one step on, and a link puts its target's components at the front of the queue.
 * Its result goes to `openAt`, which works from the held descriptor, so renaming a folder of the
 * path afterwards does not change which folder is used. Callers must look at `refused` before they
 * use the rest of a `Place`.
 */
#include "forms/posix/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <utility>
#include <vector>

#include "forms/posix/system_calls.h"

namespace forms::posix {

namespace {

constexpr int linkLimit = 40;  // the kernel's own limit on the links of one walk

// Empty parts are dropped: "/a//b" gives "a" and "b", and "/" gives none, so the caller must look
// for a leading slash itself.
std::deque<std::string> components(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at) parts.emplace_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return parts;
}

// O_PATH needs no read permission on the folder itself. With O_NOFOLLOW, a link swapped in after
// the caller's check makes the open fail; errno is left for the caller.
Descriptor openPlace(int at, const char* name) {
    int fd;
    do {
        fd = ::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return Descriptor(fd);
}

std::string strangersLink(uid_t owner) {
    return "es un enlace simbólico de otro usuario (uid " + std::to_string(owner) +
           "); por seguridad no se lee ni se escribe a través de él";
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // Without this test, a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string besides(const std::string& folder, const std::string& name) {
    return folder == "." ? name : folder + "/" + name;
}

Place locate(const std::string& name) {
    Place place;
    std::deque<std::string> parts = components(name);
    place.folder = openPlace(AT_FDCWD, !name.empty() && name.front() == '/' ? "/" : ".");
    if (!place.folder.valid()) {
        place.refused = cause(errno);
        return place;
    }
    if (parts.empty()) {
        place.refused = cause(EISDIR);
        return place;
    }
    int hops = 0;
    while (!parts.empty()) {
        std::string part = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty();
        struct stat st {};
        if (::fstatat(place.folder.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // A new file, or the missing end of a link: the rewrite creates it.
            if (errno == ENOENT && last) {
                place.leaf = std::move(part);
            } else {
                place.refused = cause(errno);
            }
            return place;
        }
        if (S_ISLNK(st.st_mode)) {
            // The count covers the whole walk, so a link that leads to itself ends here on its
            // 41st turn.
            if (++hops > linkLimit) {
                place.refused = cause(ELOOP);
                return place;
            }
            struct stat folder {};
            if (::fstat(place.folder.get(), &folder) != 0) {
                place.refused = cause(errno);
                return place;
            }
            if (st.st_uid != ::geteuid() && st.st_uid != folder.st_uid) {
                place.refused = strangersLink(st.st_uid);
                return place;
            }
            std::vector<char> link(4096);
            const ssize_t n =
                ::readlinkat(place.folder.get(), part.c_str(), link.data(), link.size());
            // readlinkat cuts a long target without an error, so a full buffer may hold only part
            // of it; at most 4095 bytes are accepted.
            if (n < 0 || static_cast<std::size_t>(n) == link.size()) {
                place.refused = cause(n < 0 ? errno : ENAMETOOLONG);
                return place;
            }
            const std::string to(link.data(), static_cast<std::size_t>(n));
            std::deque<std::string> more = components(to);
            // With "e" still to walk, a link to "c/d" leaves "c", "d", "e". A relative target
            // starts from the folder that holds the link, which is still the open one.
            parts.insert(parts.begin(), more.begin(), more.end());
            if (!to.empty() && to.front() == '/') place.folder = openPlace(AT_FDCWD, "/");
            if (parts.empty()) {
                place.refused = cause(EISDIR);  // a link to "/"
                return place;
            }
            continue;
        }
        if (last) {
            place.leaf = std::move(part);
            return place;
        }
        Descriptor next = openPlace(place.folder.get(), part.c_str());
        if (!next.valid()) {
            place.refused = cause(errno);
            return place;
        }
        // The old folder is closed only now, since opening the next one needed it.
        place.folder = std::move(next);
    }
    return place;
}

// Returns a raw descriptor that the caller must close, or -1 with errno set.
int openAt(const Place& place, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::openat(place.folder.get(), place.leaf.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace forms::posix
