#pragma once

#include <string>
#include <string_view>

#include "forms/file_system.h"
#include "forms/posix/fault_hook.h"

namespace forms::posix {

// Replaces the content of the file `name` by `bytes` so that a crash or a full disk never leaves
// a half-written file. `hook` may fail any system call of it.
WriteResult rewrite(const std::string& name, std::string_view bytes, const FaultHook& hook);

}  // namespace forms::posix
