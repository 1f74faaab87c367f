/*
 * Drives the form through the events of a start and builds the in-memory fixture from its options.
 */
#include "support/started_window.h"

#include <utility>

#include "forms/window.h"

namespace testing_support {

void start(ui::Form1& form, int screenWidth) {
    form.window.setScreenWidth(screenWidth);
    form.window.resized(6000, 7000, forms::WindowState::Normal);
    form.window.activated();
}

StartedWindow::StartedWindow(StartOptions options) : form(files, options.decimalSeparator) {
    // The file must be in place before start activates the window.
    if (options.colora) files.files["colora"] = std::move(*options.colora);
    start(form, options.screenWidth);
}

}  // namespace testing_support
