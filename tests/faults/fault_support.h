#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/colour_word.h"
#include "forms/notice.h"
#include "forms/posix/posix_file_system.h"
#include "palette/colour_file.h"
#include "support/scratch_folder.h"
#include "support/small_disk.h"
#include "support/started_window.h"
#include "ui/form1.h"

namespace faults {

namespace fs = std::filesystem;

inline std::optional<std::string> readBytes(const fs::path& path) {
    return testing_support::ScratchFolder::bytes(path);
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
    testing_support::ScratchFolder::write(path, bytes);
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

// A fresh folder made the working directory for the test, since the program names its colour
// files relative to it; the old directory comes back and the folder goes at the end.
class WorkingFolder : public testing::Test {
protected:
    void SetUp() override {
        scratch_.enter();
        folder_ = scratch_.path();
    }
    void TearDown() override {
        disk_.reset();
        scratch_.leave();
    }

    // Puts a small tmpfs on the folder, in the working directory's place; false where mounting
    // is not allowed.
    bool mountSmallDisk(const std::string& options) {
        disk_.emplace(folder_, options);
        return disk_->mounted();
    }
    bool remountReadOnly() { return disk_ && disk_->makeReadOnly(); }

    fs::path folder_;

private:
    testing_support::ScratchFolder scratch_;
    std::optional<testing_support::SmallDisk> disk_;
};

// The program started in the working folder over real files, as a user starts it.
class Program final {
public:
    Program() : Program(std::make_unique<forms::PosixFileSystem>()) {}
    explicit Program(std::unique_ptr<forms::FileSystem> files)
        : files_(std::move(files)), form(*files_, '.') {
        testing_support::start(form);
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
