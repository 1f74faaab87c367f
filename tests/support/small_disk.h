#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A small tmpfs on a folder, for a full or read-only disk that even root cannot write. It is
// mounted in a mount table of the test process's own, so it vanishes with the process however the
// test ends and no other process ever sees it. Mounting needs root and a system that allows a
// private mount table; `mounted` says whether it worked, and tests skip without it.
class SmallDisk final {
public:
    SmallDisk(std::filesystem::path folder, std::string options);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool mounted() const { return mounted_; }
    // Why it could not be mounted, for the skip message.
    const std::string& refusal() const { return refusal_; }
    bool makeReadOnly();
    long long freeBytes() const;

private:
    std::filesystem::path folder_;
    std::string options_;
    std::string refusal_;
    bool mounted_ = false;
};

// Gives the calling process a mount table of its own, once; false where that is not allowed
// (not root, or a container without the right).
bool privateMounts();

}  // namespace testing_support
