#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "forms/file_system.h"
#include "forms/posix/fault_hook.h"

namespace forms {

// Real files. A rewrite goes to a new file beside the target, is flushed to disk and only then
// renamed over it, so a crash or a full disk never leaves a half-written file; the file keeps its
// owner, group, mode and hard links (where a new file could not keep them, it is rewritten in
// place, as rewrite.cpp tells). When the name is a symbolic link, the file it leads to is
// rewritten and the link stays a link.
class PosixFileSystem final : public FileSystem {
public:
    // A colour file is a few hundred bytes; a read takes at most `readLimit` bytes, so a huge
    // file costs no more memory than that.
    static constexpr std::size_t defaultReadLimit = std::size_t{64} << 20;

    PosixFileSystem() = default;
    explicit PosixFileSystem(FaultHook hook, std::size_t readLimit = defaultReadLimit)
        : hook_(std::move(hook)), readLimit_(readLimit) {}

    // NUL bytes at the very end of a file are not read: they are what a crash leaves of a file
    // that grew but was not yet written, never a colour.
    ReadResult read(const std::string& name) override;
    WriteResult replace(const std::string& name, std::string_view bytes) override;

    // Removes the temporary files that rewrites of `name` killed on the way left beside it, once
    // the process that made each is gone and nothing holds its lock; returns how many went.
    int removeStaleTemporaries(const std::string& name);

private:
    FaultHook hook_;
    std::size_t readLimit_ = defaultReadLimit;
};

}  // namespace forms
