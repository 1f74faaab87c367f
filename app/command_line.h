#pragma once

#include <optional>

#include "model/vision.h"

namespace app {

// How the window opens, as the command line asks.
struct StartOptions {
    std::optional<int> zoomPercent;       // --escala N: 100 to 400
    bool projector = false;               // --proyector
    std::optional<model::Vision> vision;  // --vision NOMBRE
    bool challenges = false;              // --retos
};

// Reads the command line before any window exists, so --help and --version work without a
// display. Gives the exit code when the program must stop here; nothing when it goes on to open
// its window, with `start` (when given) filled in. Qt's own options (-platform, -style, ...) are
// let through.
std::optional<int> handleCommandLine(int argc, char** argv, StartOptions* start = nullptr);

}  // namespace app
