#pragma once

#include <cstddef>
#include <functional>
#include <limits>

namespace forms {

// The system calls of a rewrite, in the order they run.
enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };

// What a fault hook makes of one system call, so a test can fail each step as a sick disk would.
struct Fault {
    int error = 0;  // the call fails with this errno instead of running; 0 lets it run
    std::size_t limit = std::numeric_limits<std::size_t>::max();  // a write passes on at most this
};
using FaultHook = std::function<Fault(Step)>;

}  // namespace forms
