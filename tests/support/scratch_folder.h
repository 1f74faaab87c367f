#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh, empty folder made the working directory, so that tests can hand the window real colour
// files and compare the bytes it writes. `leave` goes back to where the test started and removes
// the folder with all it holds, whatever permissions a test gave it.
class ScratchFolder final {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { leave(); }

    void enter();
    void leave();
    const std::filesystem::path& path() const { return path_; }

    // Files by names relative to the working directory, bytes exactly as they stand.
    static void write(const std::filesystem::path& name, const std::string& bytes);
    static std::optional<std::string> bytes(const std::filesystem::path& name);
    static std::string read(const std::filesystem::path& name) { return bytes(name).value_or(""); }
    // The names in a folder, sorted.
    static std::vector<std::string> entries(const std::filesystem::path& folder = ".");

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace testing_support
