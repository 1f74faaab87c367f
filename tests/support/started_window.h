#pragma once

#include <optional>
#include <string>
#include <utility>

#include "forms/window.h"
#include "memory_files.h"
#include "ui/form1.h"

namespace testing_support {

// The width of the screen the window is centred on: 1024 pixels.
inline constexpr int kScreenWidth = 15360;

// Starts the window as the desktop does: it learns the screen's width, the window manager gives
// it a first size (another than the one it keeps, so its own resize procedure must set that) and
// activates it, which runs the start-up.
inline void start(ui::Form1& form, int screenWidth = kScreenWidth) {
    form.window.setScreenWidth(screenWidth);
    form.window.resized(6000, 7000, forms::WindowState::Normal);
    form.window.activated();
}

// The window started on colour files held in memory. `colora`, when given, is the saved colours'
// file it starts from; without it there is no such file.
struct StartedWindow {
    MemoryFiles files;
    ui::Form1 form{files};

    explicit StartedWindow(std::optional<std::string> colora = std::nullopt,
                           int screenWidth = kScreenWidth) {
        if (colora) files.files["colora"] = std::move(*colora);
        start(form, screenWidth);
    }
};

}  // namespace testing_support
