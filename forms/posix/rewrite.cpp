#include "forms/posix/rewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "forms/posix/paths.h"
#include "forms/posix/system_calls.h"
#include "forms/posix/temporary_files.h"

namespace forms::posix {

namespace {

constexpr const char* accessList = "system.posix_acl_access";

// The names of a file's extended attributes, none where the file system keeps no attributes;
// 0, or the errno that stopped the listing.
int attributeNames(int fd, std::vector<std::string>& list) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP ? 0 : errno;
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(fd, names.data(), names.size());
    if (got < 0) return errno;  // changed meanwhile: the rewrite in place keeps whatever is there
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        list.emplace_back(names.data() + at);
        at += list.back().size() + 1;
    }
    return 0;
}

// One rewrite of one file. The new content goes to a temporary file beside the old one, which
// takes the old file's owner, group, mode and extended attributes and is then renamed over it: the
// old content stays whole until the rename, and the rename is atomic. Where a rename would change
// what the file is (its owner or an attribute cannot be given to a new file, it has other hard
// links, or the folder may not be written although the file may), the file is rewritten in place
// instead; see `inPlace`.
class Rewrite final {
public:
    Rewrite(const std::string& name, const FaultHook& hook) : name_(name), hook_(hook) {}
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;
    ~Rewrite();

    WriteResult run(std::string_view bytes);

private:
    Fault ask(Step step) const { return hook_ ? hook_(step) : Fault{}; }
    WriteResult fail(const char* when, int error);
    WriteResult fail(const char* when, const std::string& why);

    WriteResult byRename(std::string_view bytes, const struct stat* old);
    WriteResult inPlace(std::string_view bytes);

    int openTemporary();
    void discardTemporary();
    int keepIdentity(const struct stat& old);
    int copyAttributes();
    int writeAll(std::string_view bytes, off_t at);
    int sync();
    int close();
    int rename();
    std::string syncFolder();

    int openFile();
    int reserve(off_t from, off_t to);
    int truncate(off_t size);
    bool restore(const std::string& old);

    const std::string& name_;
    const FaultHook& hook_;
    Place place_;
    std::string temporary_;  // its name in the file's folder
    int fd_ = -1;
    // A second descriptor of the temporary file that holds its lock until the rename, so that a
    // start of another copy never takes it for abandoned.
    int lock_ = -1;
};

Rewrite::~Rewrite() {
    if (fd_ >= 0) ::close(fd_);
    if (lock_ >= 0) ::close(lock_);
}

WriteResult Rewrite::run(std::string_view bytes) {
    place_ = locate(name_);
    if (!place_.refused.empty()) return fail(nullptr, place_.refused);
    struct stat old {};
    if (::fstatat(place_.folder.get(), place_.leaf.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return fail(nullptr, errno);
        return byRename(bytes, nullptr);  // a new file
    }
    // A link put there since the walk is not followed, and only a plain file is replaced.
    if (S_ISLNK(old.st_mode)) return fail(nullptr, ELOOP);
    if (S_ISDIR(old.st_mode)) return fail(nullptr, EISDIR);
    if (!S_ISREG(old.st_mode)) return fail(nullptr, notRegular);
    // A rename would replace even a file without write permission; refusing keeps the
    // protection that its owner gave it, as writing into it would.
    if (::faccessat(place_.folder.get(), place_.leaf.c_str(), W_OK,
                    AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return fail(nullptr, errno);
    // A rename would leave the other names with the old content.
    if (old.st_nlink > 1) return inPlace(bytes);
    return byRename(bytes, &old);
}

WriteResult Rewrite::fail(const char* when, int error) {
    return fail(when, cause(error));
}

WriteResult Rewrite::fail(const char* when, const std::string& why) {
    discardTemporary();
    return {false, cannotSave(name_, when ? when : "", why), {}};
}

WriteResult Rewrite::byRename(std::string_view bytes, const struct stat* old) {
    if (const int e = openTemporary()) {
        // A folder closed to this user, where the file itself may still be written.
        if (old && (e == EACCES || e == EPERM)) return inPlace(bytes);
        return fail("al crear el fichero temporal", e);
    }
    if (old && keepIdentity(*old) != 0) {
        discardTemporary();
        return inPlace(bytes);
    }
    if (const int e = writeAll(bytes, 0)) return fail("al escribir", e);
    if (const int e = sync()) return fail("al volcar a disco", e);
    if (const int e = close()) return fail("al cerrar", e);
    if (const int e = rename()) return fail("al renombrar", e);
    temporary_.clear();
    return {true, {}, syncFolder()};
}

int Rewrite::openTemporary() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryName(place_.leaf);
        const Fault fault = ask(Step::Open);
        int error = fault.error;
        if (error == 0) {
            // Created as any new file is, for the user's umask to decide; an old file's own mode
            // is given to it afterwards.
            fd_ = ::openat(place_.folder.get(), candidate.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0) error = errno;
        }
        if (error == 0) {
            temporary_ = candidate;
            // Nobody else knows the new name yet, so the lock is free; a system without locks
            // still saves, and its leftovers then stay.
            lock_ = ::dup(fd_);
            if (lock_ >= 0) ::flock(lock_, LOCK_EX | LOCK_NB);
            return 0;
        }
        fd_ = -1;
        if (error != EEXIST && error != EINTR) return error;
    }
    return EEXIST;
}

void Rewrite::discardTemporary() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlinkat(place_.folder.get(), temporary_.c_str(), 0);
    temporary_.clear();
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
}

// The owner first: a change of owner clears the set-user and set-group bits, which the mode then
// puts back. The extended attributes (an access control list among them) come before the mode,
// which the list's mask would change. The mode is checked afterwards, since the system may quietly
// refuse a bit.
int Rewrite::keepIdentity(const struct stat& old) {
    const Fault fault = ask(Step::Owner);
    if (fault.error != 0) return fault.error;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return errno;
    if (st.st_uid != old.st_uid || st.st_gid != old.st_gid) {
        if (::fchown(fd_, st.st_uid != old.st_uid ? old.st_uid : static_cast<uid_t>(-1),
                     st.st_gid != old.st_gid ? old.st_gid : static_cast<gid_t>(-1)) != 0)
            return errno;
    }
    if (const int e = copyAttributes()) return e;
    const mode_t mode = old.st_mode & 07777;
    if (::fchmod(fd_, mode) != 0) return errno;
    if (::fstat(fd_, &st) != 0) return errno;
    if ((st.st_mode & 07777) != mode || st.st_uid != old.st_uid || st.st_gid != old.st_gid)
        return EPERM;
    return 0;
}

// Every extended attribute of the old file, set on the new one; an attribute this user may not
// set (a security label, say) keeps the old file by rewriting it in place. A folder with a default
// access control list gives every new file one: a file that had none is not given the folder's.
int Rewrite::copyAttributes() {
    const Descriptor old(openAt(place_, O_RDONLY | O_NONBLOCK));
    if (!old.valid()) return errno;
    std::vector<std::string> names;
    if (const int e = attributeNames(old.get(), names)) return e;
    bool ownList = false;
    for (const std::string& name : names) {
        ownList = ownList || name == accessList;
        const ssize_t length = ::fgetxattr(old.get(), name.c_str(), nullptr, 0);
        if (length < 0) return errno;
        std::vector<char> value(static_cast<std::size_t>(length));
        const ssize_t read = ::fgetxattr(old.get(), name.c_str(), value.data(), value.size());
        if (read < 0) return errno;
        if (::fsetxattr(fd_, name.c_str(), value.data(), static_cast<std::size_t>(read), 0) != 0)
            return errno;
    }
    if (!ownList && ::fremovexattr(fd_, accessList) != 0 && errno != ENODATA && errno != ENOTSUP)
        return errno;
    return 0;
}

int Rewrite::writeAll(std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const Fault fault = ask(Step::Write);
        int error = fault.error;
        ssize_t n = -1;
        if (error == 0) {
            n = ::pwrite(fd_, bytes.data(), std::min(bytes.size(), fault.limit), at);
            if (n < 0) error = errno;
        }
        if (error == EINTR) continue;
        if (error != 0) return error;
        // A write that takes nothing would be retried for ever.
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return 0;
}

int Rewrite::sync() {
    for (;;) {
        const Fault fault = ask(Step::Sync);
        int error = fault.error;
        if (error == 0 && ::fsync(fd_) != 0) error = errno;
        if (error != EINTR) return error;
    }
}

int Rewrite::close() {
    const Fault fault = ask(Step::Close);
    // The descriptor is released whatever close returns, so it is never closed twice.
    int error = ::close(fd_) != 0 ? errno : 0;
    fd_ = -1;
    if (fault.error != 0) error = fault.error;
    // After the fsync nothing is pending, so an interrupted close loses nothing.
    return error == EINTR ? 0 : error;
}

int Rewrite::rename() {
    const Fault fault = ask(Step::Rename);
    if (fault.error != 0) return fault.error;
    return ::renameat(place_.folder.get(), temporary_.c_str(), place_.folder.get(),
                      place_.leaf.c_str()) != 0
               ? errno
               : 0;
}

// The rename is only durable once the folder is on disk. When that fails the new content is
// already in place and stays; the user is told that it may not survive a crash.
std::string Rewrite::syncFolder() {
    const Fault fault = ask(Step::SyncFolder);
    int error = fault.error;
    if (error == 0) {
        const int fd = ::openat(place_.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
        } else {
            if (::fsync(fd) != 0) error = errno;
            ::close(fd);
        }
    }
    // Some file systems cannot sync a folder at all and say so with EINVAL.
    if (error == 0 || error == EINVAL) return {};
    return "«" + name_ +
           "» se ha guardado, pero no se pudo asegurar en disco la carpeta: " + cause(error);
}

// The same file takes the new content, so its owner, group, mode and every hard link stay; old
// and new content are at most a page each. The steps are ordered so that the file reads, between
// any two of them, as the old content or as the new one, never as fewer lines than either:
//   1. a longer content first reserves its room: the file grows by NUL bytes, which a read drops;
//   2. one write puts the new content at the start, followed by NUL bytes up to the old length
//      when it is shorter, so no tail of an old line can read as an extra line;
//   3. the NUL tail is cut off, and the file flushed to disk.
// A failure after the write began puts the old content back.
WriteResult Rewrite::inPlace(std::string_view bytes) {
    if (const int e = openFile()) return fail("al abrir", e);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return fail("al abrir", errno);
    // A kill can cut a write only between two pages of it, so a write of one page at the start
    // of the file is whole or not there; a longer one could leave new bytes before old ones.
    const long page = std::max(::sysconf(_SC_PAGESIZE), 4096L);
    if (std::max<off_t>(st.st_size, static_cast<off_t>(bytes.size())) > page) {
        return fail(nullptr,
                    "se reescribe en su sitio (tiene otros nombres o no se puede "
                    "reponer) y pasa de " +
                        std::to_string(page) +
                        " bytes, más de lo que una escritura deja entero si el programa "
                        "se corta");
    }
    std::string old(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < old.size()) {
        const ssize_t n = ::pread(fd_, old.data() + got, old.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("al leer", errno);
        if (n == 0) break;  // shortened meanwhile
        got += static_cast<std::size_t>(n);
    }
    old.resize(got);

    const off_t oldSize = static_cast<off_t>(old.size());
    const off_t newSize = static_cast<off_t>(bytes.size());
    const off_t top = std::max(oldSize, newSize);
    if (newSize > oldSize) {
        if (const int e = reserve(oldSize, newSize)) {
            ::ftruncate(fd_, oldSize);
            return fail("al reservar espacio", e);
        }
    }
    std::string padded(bytes);
    padded.resize(static_cast<std::size_t>(top), '\0');
    const char* when = nullptr;
    int error = writeAll(padded, 0);
    if (error != 0) {
        when = "al escribir";
    } else if (newSize < top && (error = truncate(newSize)) != 0) {
        when = "al acortar";
    } else if ((error = sync()) != 0) {
        when = "al volcar a disco";
    }
    if (error != 0) {
        std::string why = cause(error);
        if (!restore(old)) why += "; el contenido anterior no se pudo restaurar";
        return fail(when, why);
    }
    // After the fsync nothing is pending, so a failed close loses nothing.
    ::close(fd_);
    fd_ = -1;
    return {};
}

int Rewrite::openFile() {
    const Fault fault = ask(Step::OpenFile);
    if (fault.error != 0) return fault.error;
    fd_ = openAt(place_, O_RDWR);
    return fd_ < 0 ? errno : 0;
}

int Rewrite::reserve(off_t from, off_t to) {
    const Fault fault = ask(Step::Reserve);
    if (fault.error != 0) return fault.error;
    const int error = ::posix_fallocate(fd_, from, to - from);
    // Where the file system cannot reserve, the write itself finds out whether there is room.
    return error == EOPNOTSUPP || error == EINVAL ? 0 : error;
}

int Rewrite::truncate(off_t size) {
    const Fault fault = ask(Step::Truncate);
    if (fault.error != 0) return fault.error;
    return ::ftruncate(fd_, size) != 0 ? errno : 0;
}

// Puts the old bytes back after a failed rewrite in place; false when that failed too.
bool Rewrite::restore(const std::string& old) {
    std::string_view rest = old;
    off_t at = 0;
    while (!rest.empty()) {
        const ssize_t n = ::pwrite(fd_, rest.data(), rest.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return ::ftruncate(fd_, static_cast<off_t>(old.size())) == 0 && ::fsync(fd_) == 0;
}

}  // namespace

WriteResult rewrite(const std::string& name, std::string_view bytes, const FaultHook& hook) {
    return Rewrite(name, hook).run(bytes);
}

}  // namespace forms::posix
