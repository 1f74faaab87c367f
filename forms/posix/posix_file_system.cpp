#include "forms/posix/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "forms/posix/folder_lock.h"
#include "forms/posix/paths.h"
#include "forms/posix/rewrite.h"
#include "forms/posix/system_calls.h"
#include "forms/posix/temporary_files.h"

namespace forms {

namespace {

using posix::cause;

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

}  // namespace

ReadResult PosixFileSystem::read(const std::string& name) {
    ReadResult result;
    const posix::Place place = posix::locate(name);
    if (!place.refused.empty()) {
        result.status = ReadStatus::Failed;
        result.reason = place.refused;
        return result;
    }
    // Non-blocking, so that a FIFO of that name is refused instead of hanging the window.
    const int fd = posix::openAt(place, O_RDONLY | O_NONBLOCK);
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
        result.reason = posix::notRegular;
    } else if (const int error = readAll(fd, result.bytes, readLimit_, result.truncated)) {
        result.reason = cause(error);
    }
    ::close(fd);
    if (!result.reason.empty()) {
        result.status = ReadStatus::Failed;
        result.bytes.clear();
    } else if (!result.truncated) {
        const std::size_t end = result.bytes.find_last_not_of('\0');
        result.bytes.resize(end == std::string::npos ? 0 : end + 1);
    }
    return result;
}

// Counts the holds of this file system, so that a rewrite inside one does not lock again.
class PosixFileSystem::Held final : public ChangeLock {
public:
    Held(int& holds, std::unique_ptr<ChangeLock> lock) : holds_(holds), lock_(std::move(lock)) {
        ++holds_;
    }
    ~Held() override { --holds_; }

private:
    int& holds_;
    std::unique_ptr<ChangeLock> lock_;
};

Hold PosixFileSystem::hold(const std::string& name, std::function<void()>) {
    Hold held = posix::holdFolder(name, hook_, lockWait_);
    if (held.status == Hold::Status::Held)
        held.lock = std::make_unique<Held>(holds_, std::move(held.lock));
    return held;
}

WriteResult PosixFileSystem::replace(const std::string& name, std::string_view bytes) {
    if (holds_ > 0) return posix::rewrite(name, bytes, hook_);
    const Hold held = hold(name, {});
    if (held.status == Hold::Status::Failed) return {false, held.failure, {}};
    return posix::rewrite(name, bytes, hook_);
}

int PosixFileSystem::removeStaleTemporaries(const std::string& name) {
    return posix::removeStaleTemporaries(name);
}

}  // namespace forms
