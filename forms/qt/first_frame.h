#pragma once

#include <QWidget>

namespace forms::qt {

// For start-up measurements: when the environment names a file in VELMO_FIRST_FRAME, the moment
// the window has painted its first frame (CLOCK_REALTIME, nanoseconds) and the peak memory so far
// (kilobytes) are written to it, and the program quits. Without the variable nothing happens.
void reportFirstFrame(QWidget& window);

}  // namespace forms::qt
