#pragma once

#include <string>
#include <string_view>

#include "forms/file_system.h"

namespace forms::web {

// The program's files in the browser: each name is a key of the page's local storage, holding the
// file's bytes exactly as the desktop keeps them on disk. Files shipped with the page (the
// examples) are read from the page and cannot be replaced. The page provides the storage through
// the functions that the module imports.
class StorageFiles final : public FileSystem {
public:
    // A colour file is a few hundred bytes; as on the desktop a read takes at most this much.
    static constexpr std::size_t readLimit = std::size_t{64} << 20;

    ReadResult read(const std::string& name) override;
    WriteResult replace(const std::string& name, std::string_view bytes) override;
};

// Why the page could not read or keep a file, from the code its storage functions return.
std::string storageCause(int code);

}  // namespace forms::web
