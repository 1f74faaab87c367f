#pragma once

#include <optional>

namespace app {

// Reads the command line before any window exists, so --help and --version work without a
// display. Gives the exit code when the program must stop here; nothing when it goes on to open
// its window. Qt's own options (-platform, -style, ...) are let through.
std::optional<int> handleCommandLine(int argc, char** argv);

}  // namespace app
