#pragma once

#include <string>

namespace forms::posix {

// The folder of a path as the system names it: "." for a bare name, "/" for the root.
std::string folderOf(const std::string& path);
std::string baseOf(const std::string& path);
// A name in a folder, written as short as `folderOf` allows.
std::string besides(const std::string& folder, const std::string& name);

// A descriptor that closes itself.
class Descriptor final {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

// Where a file stands once the symbolic links that lead to it are followed: the folder that holds
// it, open, and its own name there. Every later call names the file through that descriptor
// (openat, renameat), so a link put in the way after the walk is never followed.
struct Place {
    Descriptor folder;    // the folder, opened only as a place (O_PATH)
    std::string leaf;     // the file's name in it: no slash, never a link when walked
    std::string refused;  // when not empty, why the file may not be used at all
};

// Walks `name` one component at a time, without following a link unless it belongs to the user
// running the program or to the owner of the folder that holds it: the rule the kernel keeps only
// in sticky world-writable folders, kept here in every folder, since a class folder that the
// group may write lets any pupil put a link named "colora" to a classmate's own file. A name that
// does not exist yet is a place too (a rewrite creates it).
Place locate(const std::string& name);

// Opens the file of a place without following a link that was put there after the walk.
int openAt(const Place& place, int flags, mode_t mode = 0);

}  // namespace forms::posix
