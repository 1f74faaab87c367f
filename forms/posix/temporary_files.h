#pragma once

#include <sys/types.h>

#include <string>

namespace forms::posix {

// A name for a new temporary file beside `path`, hidden and unique even among the processes of
// other machines sharing the folder: ".<name>.<pid>.<salt>-<count>.tmp". The pid says which
// process wrote it, so that a later start can tell an abandoned one from one still being written.
std::string temporaryName(const std::string& path);

// The pid in the name of a temporary file made beside the file `base`, or 0 when `entry` is not
// such a name.
pid_t creatorOf(const std::string& entry, const std::string& base);

// Removes the temporary files that killed rewrites of `name` left beside it; returns how many.
int removeStaleTemporaries(const std::string& name);

}  // namespace forms::posix
