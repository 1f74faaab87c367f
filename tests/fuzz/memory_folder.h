#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "forms/text_file.h"

namespace fuzzing {

// A working folder held in memory whose reads and rewrites can be made to fail, as a sick disk or
// a vanished network share would make them.
class MemoryFolder final : public forms::FileSystem {
public:
    std::map<std::string, std::string> files;
    bool failReads = false;
    bool failWrites = false;

    std::optional<std::string> bytes(const std::string& name) const {
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }

    forms::ReadResult read(const std::string& name) override {
        if (failReads) return {forms::ReadStatus::Failed, {}, "Input/output error"};
        const auto it = files.find(name);
        if (it == files.end()) return {forms::ReadStatus::Missing, {}, "No such file or directory"};
        return {forms::ReadStatus::Ok, it->second, {}};
    }
    forms::WriteResult replace(const std::string& name, std::string_view bytes) override {
        if (failWrites)
            return {false, "no se puede guardar «" + name + "»: Input/output error", {}};
        files[name] = std::string(bytes);
        return {};
    }
};

}  // namespace fuzzing
