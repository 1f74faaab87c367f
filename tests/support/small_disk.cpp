/*
 * Mounts a tmpfs over a folder for the life of an object, once the process has a mount table of
 * its own. When mounting is refused, the constructor keeps the reason and leaves mounted_ false,
 * which turns the remount and the unmount into no-ops. The constructor and destructor also move
 * the working directory out of the way and back.
 */
#include "support/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

bool privateMounts() {
    // A new mount table alone may still pass mounts on to its parent; marking all of them private
    // stops that. The static keeps the first answer, so unshare runs at most once.
    static const bool ok = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

SmallDisk::SmallDisk(fs::path folder, std::string options)
    : folder_(fs::absolute(folder)), options_(std::move(options)) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    if (!privateMounts()) {
        refusal_ = ::geteuid() == 0 ? "no private mount table here" : "mounting needs root";
        return;
    }
    // A working directory inside the folder would stay on the disk beneath.
    const fs::path here = fs::current_path();
    const bool inside = here == folder_;
    if (inside) fs::current_path(folder_.parent_path());
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options_.c_str()) == 0;
    if (!mounted_) refusal_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    // Entering by path again lands on the new disk, or back in the plain folder if the mount
    // failed.
    if (inside) fs::current_path(folder_);
}

SmallDisk::~SmallDisk() {
    if (!mounted_) return;
    // Step out first, or the disk would be busy.
    std::error_code ignored;
    const fs::path here = fs::current_path(ignored);
    const bool inside = here.native().rfind(folder_.native(), 0) == 0;
    if (inside) fs::current_path(folder_.parent_path(), ignored);
    ::umount2(folder_.c_str(), MNT_DETACH);
    if (inside) fs::current_path(folder_, ignored);
}

bool SmallDisk::makeReadOnly() {
    return mounted_ && ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                               options_.c_str()) == 0;
}

long long SmallDisk::freeBytes() const {
    struct statvfs st {};
    if (::statvfs(folder_.c_str(), &st) != 0) return -1;
    // Free blocks are counted in units of f_frsize: 16 blocks of 4096 bytes give 65536.
    return static_cast<long long>(st.f_bavail) * static_cast<long long>(st.f_frsize);
}

}  // namespace testing_support
