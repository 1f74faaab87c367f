#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace forms::posix {

// The system's words for an errno, as the user reads them in a failure.
inline std::string cause(int error) {
    return std::strerror(error);
}

// Said of a device, a pipe or a socket where a colour file should be.
inline constexpr const char* notRegular = "no es un fichero normal";

inline int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace forms::posix
