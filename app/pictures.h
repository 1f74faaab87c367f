#pragma once

#include <string>

#include <QIcon>
#include <QPixmap>

namespace app {

// A picture compiled into the program, by its name in assets/ without the extension.
QPixmap picture(const std::string& name);

// The window icon, at 16 and 32 pixels, for programs that set it on the application.
QIcon windowIcon();

}  // namespace app
