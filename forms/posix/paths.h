#pragma once

#include <string>

namespace forms::posix {

// The folder of a path as the system names it: "." for a bare name, "/" for the root.
std::string folderOf(const std::string& path);
std::string baseOf(const std::string& path);
// A name in a folder, written as short as `folderOf` allows.
std::string besides(const std::string& folder, const std::string& name);

// The file a rewrite replaces: the name itself, or the file its chain of symbolic links ends at,
// so that the link stays a link. Empty when it can be replaced, else the reason it cannot.
std::string resolve(const std::string& name, std::string& path);

}  // namespace forms::posix
