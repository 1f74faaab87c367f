#pragma once

#include <cstddef>
#include <functional>
#include <limits>

namespace forms {

// The system calls of a change. Its lock runs Lock first and Unlock last; a rewrite by rename
// runs Open, Owner, Write, Sync, Close, Rename and SyncFolder between them, one in place
// OpenFile, Reserve, Write, Truncate and Sync.
enum class Step {
    Open,        // create the temporary file
    Owner,       // give it the old file's owner, group, attributes and mode
    Write,       // one write of the content
    Sync,        // flush the file to disk
    Close,       // close the temporary file
    Rename,      // put it in the old file's place
    SyncFolder,  // flush the folder, so the rename survives a crash
    OpenFile,    // open the file itself, to rewrite it in place
    Reserve,     // reserve the room a longer content needs
    Truncate,    // cut a shorter content's tail
    Lock,        // take the lock of the file's folder, for one change
    Unlock,      // let it go
};

// What a fault hook makes of one system call, so a test can fail each step as a sick disk would.
struct Fault {
    int error = 0;  // the call fails with this errno instead of running; 0 lets it run
    std::size_t limit = std::numeric_limits<std::size_t>::max();  // a write passes on at most this
};
using FaultHook = std::function<Fault(Step)>;

}  // namespace forms
