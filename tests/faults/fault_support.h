#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/colour_word.h"
#include "forms/notice.h"
#include "forms/text_file.h"
#include "palette/colour_file.h"
#include "ui/form1.h"

namespace faults {

namespace fs = std::filesystem;

inline std::optional<std::string> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Colour i of a test: distinct for every i below 256.
inline std::array<int, 3> colour(int i) {
    return {i % 256, (i * 37 + 11) % 256, (i * 101 + 7) % 256};
}

inline std::string line(int i) {
    const auto [r, g, b] = colour(i);
    return palette::lineacolor(r, g, b);
}

// "colora" with colours first .. first+count-1, as the program writes it.
inline std::string savedFile(int count, int first = 0) {
    std::string bytes;
    for (int i = first; i < first + count; ++i) bytes += line(i) + "\r\n";
    return bytes;
}

// Names in the folder that a rewrite left behind: its temporary files.
inline std::vector<std::string> leftovers(const fs::path& folder = ".") {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".colora.", 0) == 0) names.push_back(name);
    }
    return names;
}

inline bool isRoot() {
    return ::geteuid() == 0;
}

// Mounts that vanish with the test process, however it ends: the process gets a mount table of
// its own. False where that is not allowed (not root, or a container without the right).
inline bool privateMounts() {
    static const bool ok = ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

// A fresh folder made the working directory for the test, since the program names its colour
// files relative to it; the old directory comes back and the folder goes at the end.
class WorkingFolder : public testing::Test {
protected:
    void SetUp() override {
        original_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "velmo-faults-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(original_);
        std::error_code ignored;
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        fs::permissions(folder_, fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }

    // Puts a small tmpfs on the folder and steps into it; false where mounting is not allowed.
    bool mountSmallDisk(const std::string& options) {
        if (!isRoot() || !privateMounts()) return false;
        fs::current_path(original_);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        fs::current_path(folder_);
        options_ = options;
        return mounted_;
    }
    bool remountReadOnly() {
        return mounted_ && ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                                   options_.c_str()) == 0;
    }

    fs::path folder_;

private:
    fs::path original_;
    std::string options_;
    bool mounted_ = false;
};

// The program started in the working folder over real files, as a user starts it.
class Program final {
public:
    Program() : Program(std::make_unique<forms::PosixFileSystem>()) {}
    explicit Program(std::unique_ptr<forms::FileSystem> files)
        : files_(std::move(files)), form(*files_, '.') {
        form.window.setScreenWidth(15360);
        form.window.resized(6000, 7000, forms::WindowState::Normal);
        form.window.activated();
    }

    void setLight(const std::array<int, 3>& rgb) {
        form.HScroll1.release(rgb[0]);
        form.HScroll2.release(rgb[1]);
        form.HScroll3.release(rgb[2]);
    }
    // Sets the bars to colour i and presses the save button.
    void save(int i) {
        setLight(colour(i));
        form.Command3.click();
    }
    // Selects swatch i and presses the delete button.
    void erase(int i) {
        form.Label7[static_cast<std::size_t>(i)].onClick();
        form.Command4.click();
    }
    // What the window has told the user since the last call, a line each.
    std::string told() {
        std::string lines;
        for (const forms::Notice& notice : form.window.takeNotices()) lines += notice.text + "\n";
        return lines;
    }
    // The colours that swatches 0..count-1 show.
    std::vector<forms::ColourWord> swatches(int count) const {
        std::vector<forms::ColourWord> words;
        for (int i = 0; i < count; ++i) words.push_back(form.Label7[i].backColour());
        return words;
    }

private:
    std::unique_ptr<forms::FileSystem> files_;

public:
    ui::Form1 form;
};

inline std::vector<forms::ColourWord> wordsOf(std::initializer_list<int> colours) {
    std::vector<forms::ColourWord> words;
    for (const int i : colours) {
        const auto [r, g, b] = colour(i);
        words.push_back(forms::ColourWord::fromRgb(r, g, b));
    }
    return words;
}

}  // namespace faults
