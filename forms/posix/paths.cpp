#include "forms/posix/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "forms/posix/system_calls.h"

namespace forms::posix {

namespace {

constexpr int linkLimit = 40;  // the kernel's own limit on a chain of links

}  // namespace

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

std::string resolve(const std::string& name, std::string& path) {
    path = name;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            // A new file, or the missing end of a dangling link: the rewrite creates it.
            return errno == ENOENT ? std::string() : cause(errno);
        }
        if (!S_ISLNK(st.st_mode)) {
            if (S_ISDIR(st.st_mode)) return cause(EISDIR);
            if (!S_ISREG(st.st_mode)) return notRegular;
            // A rename would replace even a file without write permission; refusing keeps the
            // protection that its owner gave it, as writing into it would.
            if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return cause(errno);
            return {};
        }
        if (hops == linkLimit) return cause(ELOOP);
        std::vector<char> link(4096);
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) return cause(errno);
        if (static_cast<std::size_t>(n) == link.size()) return cause(ENAMETOOLONG);
        const std::string to(link.data(), static_cast<std::size_t>(n));
        path = !to.empty() && to.front() == '/' ? to : besides(folderOf(path), to);
    }
}

}  // namespace forms::posix
