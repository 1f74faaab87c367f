#pragma once

#include <chrono>
#include <string>

#include "forms/file_system.h"
#include "forms/posix/fault_hook.h"

namespace forms::posix {

// The lock of one change of a file, held on the folder that holds the file: the file itself is
// replaced by each rename, and a lock file beside it could not be made by a user who may write the
// file but not the folder. Every copy of the program, whoever runs it, takes the same lock before
// it reads the file that a change starts from, and lets it go after the change's last sync; other
// programs are not held up, since the lock is only advisory. Where the folder cannot be locked
// (it cannot be read, or the file system has no locks), the change goes on unlocked, as before.
// A copy that keeps the lock longer than `wait` leaves the change undone, with the reason.
Hold holdFolder(const std::string& name, const FaultHook& hook, std::chrono::milliseconds wait);

}  // namespace forms::posix
