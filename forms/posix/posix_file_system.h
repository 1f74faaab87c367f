#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "forms/file_system.h"
#include "forms/posix/fault_hook.h"

namespace forms {

// Real files. A change holds the lock of the file's folder from its read to its last sync (see
// folder_lock.h), and a link is followed only where it is safe to (see paths.h). A rewrite goes to
// a new file beside the target, is flushed to disk and only then renamed over it, so a crash or a
// full disk never leaves a half-written file; the file keeps its owner, group, mode and hard links
// (where a new file could not keep them, it is rewritten in place, as rewrite.cpp tells). When the
// name is a symbolic link, the file it leads to is rewritten and the link stays a link.
class PosixFileSystem final : public FileSystem {
public:
    static constexpr std::size_t defaultReadLimit = forms::readLimit;
    // A change takes milliseconds; a copy that keeps the lock for longer has stopped or hangs.
    static constexpr std::chrono::milliseconds defaultLockWait{5000};

    PosixFileSystem() = default;
    explicit PosixFileSystem(FaultHook hook, std::size_t readLimit = defaultReadLimit,
                             std::chrono::milliseconds lockWait = defaultLockWait)
        : hook_(std::move(hook)), readLimit_(readLimit), lockWait_(lockWait) {}

    // NUL bytes at the very end of a file are not read: they are what a crash leaves of a file
    // that grew but was not yet written, never a colour.
    ReadResult read(const std::string& name) override;
    // A rewrite outside a hold takes the lock for itself.
    WriteResult replace(const std::string& name, std::string_view bytes) override;
    // Waits for the other copies' changes of the file's folder, at most `lockWait`.
    Hold hold(const std::string& name, std::function<void()> again) override;

    // Removes the temporary files that rewrites of `name` killed on the way left beside it, once
    // the process that made each is gone and nothing holds its lock; returns how many went.
    int removeStaleTemporaries(const std::string& name);

private:
    class Held;

    FaultHook hook_;
    std::size_t readLimit_ = defaultReadLimit;
    std::chrono::milliseconds lockWait_ = defaultLockWait;
    int holds_ = 0;  // holds of this file system not yet released
};

}  // namespace forms
