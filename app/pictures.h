#pragma once

#include <string>

#include <QPixmap>

namespace app {

// A picture compiled into the program, by its name in assets/ without the extension, drawn for
// `scale` device pixels to a pixel of the design: at 1 the picture itself.
QPixmap picture(const std::string& name, double scale = 1);

}  // namespace app
