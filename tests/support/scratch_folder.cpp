/*
 * Moves the test process into a new temporary folder and later back out, deleting the folder, and
 * handles plain files by name. The working directory is process-wide, so relative names resolve in
 * the folder between the two calls. An empty path_ means that no folder is active, which lets the
 * destructor call leave again after an explicit call.
 */
#include "support/scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

void ScratchFolder::enter() {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "velmo-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so the buffer must be modifiable.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = pattern;
    fs::current_path(path_);
}

void ScratchFolder::leave() {
    if (path_.empty()) return;
    std::error_code ignored;  // what a test left behind must not fail the next one
    fs::current_path(previous_, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        // Deleting an entry needs rights on its folder, so files keep theirs. A link is passed
        // over because the change would follow it to its target.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
    path_.clear();
}

void ScratchFolder::write(const fs::path& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::optional<std::string> ScratchFolder::bytes(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> ScratchFolder::entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testing_support
