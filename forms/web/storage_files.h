#pragma once

#include <deque>
#include <functional>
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
    ReadResult read(const std::string& name) override;
    WriteResult replace(const std::string& name, std::string_view bytes) override;
    // Tabs of one browser share the storage: a change runs inside the page's lock of the files
    // (the Web Locks API), which the page may hold already; if not, it asks for the lock and the
    // change runs again, from `runLater`, once the lock is there.
    Hold hold(const std::string& name, std::function<void()> again) override;
    // Runs the change that waited longest for the lock; false when none waits.
    bool runLater();

private:
    std::deque<std::function<void()>> later_;
};

// Why the page could not read or keep a file, from the code its storage functions return.
std::string storageCause(int code);

}  // namespace forms::web
