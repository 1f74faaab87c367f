#include "forms/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace forms {

FileSystem::~FileSystem() = default;

std::string LineReader::readLine() {
    const std::size_t end = rest_.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        std::string line(rest_);
        rest_ = {};
        return line;
    }
    std::string line(rest_.substr(0, end));
    const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crlf ? 2 : 1));
    return line;
}

namespace {

constexpr int linkLimit = 40;  // the kernel's own limit on a chain of links
constexpr const char* notRegular = "no es un fichero normal";

std::string cause(int error) {
    return std::strerror(error);
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Appends the rest of the file, up to `limit` bytes; 0, or the errno that stopped the reading.
// `truncated` tells whether the file goes on past the limit.
int readAll(int fd, std::string& bytes, std::size_t limit, bool& truncated) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const std::size_t room = limit - bytes.size();
        // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
        const ssize_t n = ::read(fd, buffer.data(), std::min(buffer.size(), room + 1));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        const auto got = static_cast<std::size_t>(n);
        if (got > room) {
            bytes.append(buffer.data(), room);
            truncated = true;
            return 0;
        }
        bytes.append(buffer.data(), got);
    }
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

// The file a rewrite replaces: the name itself, or the file its chain of symbolic links ends at,
// so that the link stays a link. Empty when it can be replaced, else the reason it cannot.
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

// A name no other rewrite uses, even one of another process in the same folder.
std::string temporaryName(const std::string& path) {
    static const std::uint64_t salt = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                      static_cast<std::uint64_t>(::getpid());
    static std::uint64_t counter = 0;
    char tag[48];
    std::snprintf(tag, sizeof tag, "%016llx-%llu", static_cast<unsigned long long>(salt),
                  static_cast<unsigned long long>(counter++));
    std::string name = ".";
    name.append(baseOf(path)).append(".").append(tag).append(".tmp");
    return besides(folderOf(path), name);
}

class Rewrite final {
public:
    Rewrite(const std::string& name, const FaultHook& hook) : name_(name), hook_(hook) {}
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;

    WriteResult run(std::string_view bytes);

private:
    Fault ask(Step step) const { return hook_ ? hook_(step) : Fault{}; }
    WriteResult fail(const char* when, const std::string& why);
    int openTemporary();
    int writeAll(std::string_view bytes);
    int sync();
    int close();
    int rename();
    std::string syncFolder();

    const std::string& name_;
    const FaultHook& hook_;
    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

WriteResult Rewrite::run(std::string_view bytes) {
    if (const std::string why = resolve(name_, path_); !why.empty()) return fail(nullptr, why);
    if (const int e = openTemporary()) return fail("al crear el fichero temporal", cause(e));
    if (const int e = writeAll(bytes)) return fail("al escribir", cause(e));
    if (const int e = sync()) return fail("al volcar a disco", cause(e));
    if (const int e = close()) return fail("al cerrar", cause(e));
    if (const int e = rename()) return fail("al renombrar", cause(e));
    temporary_.clear();
    return {true, {}, syncFolder()};
}

WriteResult Rewrite::fail(const char* when, const std::string& why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    std::string failure = "no se puede guardar «" + name_ + "»";
    if (when) failure.append(" ").append(when);
    return {false, failure.append(": ").append(why), {}};
}

int Rewrite::openTemporary() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryName(path_);
        const Fault fault = ask(Step::Open);
        int error = fault.error;
        if (error == 0) {
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd_ < 0) error = errno;
        }
        if (error == 0) {
            temporary_ = candidate;
            return 0;
        }
        fd_ = -1;
        if (error != EEXIST && error != EINTR) return error;
    }
    return EEXIST;
}

int Rewrite::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const Fault fault = ask(Step::Write);
        int error = fault.error;
        ssize_t n = -1;
        if (error == 0) {
            n = ::write(fd_, bytes.data(), std::min(bytes.size(), fault.limit));
            if (n < 0) error = errno;
        }
        if (error == EINTR) continue;
        if (error != 0) return error;
        // A write that takes nothing would be retried for ever.
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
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
    return ::rename(temporary_.c_str(), path_.c_str()) != 0 ? errno : 0;
}

// The rename is only durable once the folder is on disk. When that fails the new content is
// already in place and stays; the user is told that it may not survive a crash.
std::string Rewrite::syncFolder() {
    const Fault fault = ask(Step::SyncFolder);
    int error = fault.error;
    if (error == 0) {
        const int fd = openRetrying(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
        } else {
            if (::fsync(fd) != 0) error = errno;
            ::close(fd);
        }
    }
    // Some file systems cannot sync a folder at all and say so with EINVAL.
    if (error == 0 || error == EINVAL) return {};
    return "«" + name_ + "» se ha guardado, pero no se pudo asegurar en disco la carpeta: " +
           cause(error);
}

}  // namespace

ReadResult PosixFileSystem::read(const std::string& name) {
    ReadResult result;
    // Non-blocking, so that a FIFO of that name is refused instead of hanging the window.
    const int fd = openRetrying(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.reason = cause(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.reason = cause(errno);
    } else if (S_ISDIR(st.st_mode)) {
        result.reason = cause(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        result.reason = notRegular;
    } else if (const int error = readAll(fd, result.bytes, readLimit_, result.truncated)) {
        result.reason = cause(error);
    }
    ::close(fd);
    if (!result.reason.empty()) {
        result.status = ReadStatus::Failed;
        result.bytes.clear();
    }
    return result;
}

WriteResult PosixFileSystem::replace(const std::string& name, std::string_view bytes) {
    return Rewrite(name, hook_).run(bytes);
}

}  // namespace forms
