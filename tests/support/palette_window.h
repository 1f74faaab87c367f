#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "forms/colour_word.h"
#include "forms/posix/posix_file_system.h"
#include "support/memory_files.h"
#include "support/scratch_folder.h"
#include "support/started_window.h"
#include "ui/form1.h"

namespace forms {
// Failures show colours as words.
inline void PrintTo(ColourWord colour, std::ostream* os) {
    char text[16];
    std::snprintf(text, sizeof text, "&H%08X&", static_cast<unsigned>(colour.word()));
    *os << text;
}
}  // namespace forms

namespace testing_support {

// The colour of a swatch that shows nothing.
inline constexpr forms::ColourWord kEmpty = forms::system_colour::buttonFace;

// A failing row is named by its name, not by its bytes. The rows live in each test's unnamed
// namespace, where GoogleTest looks for their PrintTo, so a test brings this one in with
// `using testing_support::PrintTo;`.
template <typename Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

inline forms::ColourWord rgb(int r, int g, int b) {
    return forms::ColourWord::fromRgb(r, g, b);
}

// A colour as a line of a colour file, without its line end.
inline std::string text(forms::ColourWord c) {
    return " " + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
           std::to_string(c.blue());
}

// Saved colour i and example i, all different from each other and none of them grey.
inline forms::ColourWord saved(int i) {
    return rgb(10 + i, 100 + i, 200 - i);
}
inline forms::ColourWord example(int i) {
    return rgb(250 - i, 128, 10 * i);
}

// The lines of saved colours `from` to `to` (not included), as colora holds them.
inline std::string savedLines(int from, int to) {
    std::string bytes;
    for (int i = from; i < to; ++i) bytes += text(saved(i)) + "\r\n";
    return bytes;
}
inline std::string savedFile(int n) {
    return savedLines(0, n);
}

// The eleven examples, as colorpre holds them.
inline std::string examplesFile() {
    std::string bytes;
    for (int i = 0; i < 11; ++i) bytes += text(example(i)) + "\r\n";
    return bytes;
}

// The 22 swatches that show the given colours first and nothing after them.
inline std::vector<forms::ColourWord> showing(std::vector<forms::ColourWord> first) {
    first.resize(22, kEmpty);
    return first;
}

inline std::vector<forms::ColourWord> savedColours(int n) {
    std::vector<forms::ColourWord> colours;
    for (int i = 0; i < n; ++i) colours.push_back(saved(i));
    return colours;
}

// The window started on real colour files in a scratch folder. The files go through `Files`, so
// that a test can put a failing disk under the window.
template <typename Files = forms::PosixFileSystem>
class PaletteWindowTest : public ::testing::Test {
protected:
    // `colorpre` is what the examples file holds at every start.
    explicit PaletteWindowTest(std::string colorpre = examplesFile())
        : colorpre_(std::move(colorpre)) {}

    void SetUp() override { folder_.enter(); }
    void TearDown() override {
        form_.reset();
        folder_.leave();
    }

    ui::Form1& start(const std::string& colora) {
        ScratchFolder::write("colora", colora);
        ScratchFolder::write("colorpre", colorpre_);
        form_ = std::make_unique<ui::Form1>(files_, '.');
        testing_support::start(*form_);
        return *form_;
    }

    std::vector<forms::ColourWord> swatches() const {
        std::vector<forms::ColourWord> colours;
        for (const auto& swatch : form_->Label7) colours.push_back(swatch.backColour());
        return colours;
    }
    void click(int index) { form_->Label7[static_cast<std::size_t>(index)].onClick(); }

private:
    ScratchFolder folder_;
    std::string colorpre_;

protected:
    // The form reads the files until it goes, so it is declared after them.
    Files files_;
    std::unique_ptr<ui::Form1> form_;
};

}  // namespace testing_support
