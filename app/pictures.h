#pragma once

#include <string>

#include <QPixmap>

namespace app {

// A picture compiled into the program, by its name in assets/ without the extension.
QPixmap picture(const std::string& name);

}  // namespace app
