#pragma once

#include <optional>
#include <string>

#include "support/memory_files.h"
#include "ui/form1.h"

namespace testing_support {

// The width of the screen the window is centred on: 1024 pixels.
inline constexpr int kScreenWidth = 15360;

// Starts the window as the desktop does: it learns the screen's width, the window manager gives
// it a first size (another than the one it keeps, so its own resize procedure must set that) and
// activates it, which runs the start-up.
void start(ui::Form1& form, int screenWidth = kScreenWidth);

struct StartOptions {
    // The saved colours' file the window starts from; without it there is no such file.
    std::optional<std::string> colora = std::nullopt;
    int screenWidth = kScreenWidth;
    char decimalSeparator = '.';
};

// The window started on colour files held in memory.
struct StartedWindow {
    MemoryFiles files;
    ui::Form1 form;

    explicit StartedWindow(StartOptions options = {});
};

}  // namespace testing_support
