/*
 * Stands in for the disk with a map from names to bytes, applying the failure switches and the
 * read limit on top.
 */
#include "support/memory_files.h"

namespace testing_support {

// Looks past failReads and readLimit, so a test sees what is really stored.
std::optional<std::string> MemoryFiles::bytes(const std::string& name) const {
    const auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

forms::ReadResult MemoryFiles::read(const std::string& name) {
    if (failReads) return {forms::ReadStatus::Failed, {}, "Input/output error"};
    const auto it = files.find(name);
    if (it == files.end()) return {forms::ReadStatus::Missing, {}, "No such file or directory"};
    const std::string& bytes = it->second;
    // A file of exactly readLimit bytes still counts as whole.
    const bool truncated = bytes.size() > readLimit;
    return {forms::ReadStatus::Ok, truncated ? bytes.substr(0, readLimit) : bytes, {}, truncated};
}

forms::WriteResult MemoryFiles::replace(const std::string& name, std::string_view bytes) {
    ++writes;
    // A failed rewrite has been counted but leaves the old bytes in place.
    if (failWrites) return {false, "no se puede guardar «" + name + "»: Input/output error", {}};
    files[name] = std::string(bytes);
    return {};
}

}  // namespace testing_support
