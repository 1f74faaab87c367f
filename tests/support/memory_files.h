#pragma once

#include <map>
#include <string>
#include <string_view>

#include "forms/text_file.h"

namespace testing_support {

// Colour files held in memory, for tests of the window's procedures.
class MemoryFiles final : public forms::FileSystem {
public:
    std::map<std::string, std::string> files;
    bool failWrites = false;
    int writes = 0;

    forms::ReadResult read(const std::string& name) override {
        const auto it = files.find(name);
        if (it == files.end()) return {forms::ReadStatus::Missing, {}, "No such file or directory"};
        return {forms::ReadStatus::Ok, it->second, {}};
    }
    bool replace(const std::string& name, std::string_view bytes) override {
        ++writes;
        if (failWrites) return false;
        files[name] = std::string(bytes);
        return true;
    }
};

}  // namespace testing_support
