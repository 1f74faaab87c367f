#include "forms/posix/rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

#include "forms/posix/paths.h"
#include "forms/posix/system_calls.h"

namespace forms::posix {

namespace {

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
    return "«" + name_ +
           "» se ha guardado, pero no se pudo asegurar en disco la carpeta: " + cause(error);
}

}  // namespace

WriteResult rewrite(const std::string& name, std::string_view bytes, const FaultHook& hook) {
    return Rewrite(name, hook).run(bytes);
}

}  // namespace forms::posix
