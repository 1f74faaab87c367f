#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "forms/file_system.h"

namespace testing_support {

// Colour files held in memory, whose reads and rewrites can be made to fail as a sick disk or a
// vanished network share would make them.
class MemoryFiles final : public forms::FileSystem {
public:
    std::map<std::string, std::string> files;
    bool failReads = false;
    bool failWrites = false;
    int writes = 0;  // rewrites asked for, failed ones included
    // A read gives at most this many bytes and says whether the file goes on, as a real read
    // stops at its limit.
    std::size_t readLimit = std::numeric_limits<std::size_t>::max();

    // The bytes of a file, or nothing when it does not exist.
    std::optional<std::string> bytes(const std::string& name) const;

    forms::ReadResult read(const std::string& name) override;
    forms::WriteResult replace(const std::string& name, std::string_view bytes) override;
};

}  // namespace testing_support
