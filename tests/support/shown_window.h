#pragma once

#include <optional>
#include <string>
#include <utility>

#include <QCoreApplication>

#include "app/pictures.h"
#include "forms/qt/window_view.h"
#include "support/memory_files.h"
#include "ui/form1.h"

namespace testing_support {

// The window on colour files held in memory, shown and with its first events handled, as the
// user first sees it. `colora`, when given, is the saved colours' file the window starts from;
// without it there is no such file.
struct ShownWindow {
    MemoryFiles files;
    ui::Form1 form{files, '.'};
    forms::qt::WindowView view{form.window, app::picture};

    explicit ShownWindow(std::optional<std::string> colora = std::nullopt) {
        if (colora) files.files["colora"] = std::move(*colora);
        view.show();
        QCoreApplication::processEvents();
    }
};

}  // namespace testing_support
