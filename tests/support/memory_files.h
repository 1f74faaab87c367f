#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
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
    forms::WriteResult replace(const std::string& name, std::string_view bytes) override {
        ++writes;
        if (failWrites) return {false, "no se puede guardar «" + name + "»: Input/output error", {}};
        files[name] = std::string(bytes);
        return {};
    }
};

// A fresh, empty folder made the working directory, so that tests can hand the window real colour
// files and compare the bytes it writes. `leave` goes back to where the test started and removes
// the folder with all it holds.
class ScratchFolder final {
public:
    void enter() {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "velmo-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    void leave() {
        if (path_.empty()) return;
        std::filesystem::current_path(previous_);
        std::error_code ignored;  // what a test left behind must not fail the next one
        std::filesystem::remove_all(path_, ignored);
        path_.clear();
    }
    const std::filesystem::path& path() const { return path_; }

    // Files by names relative to the scratch folder, bytes exactly as they stand.
    static void write(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace testing_support
