#pragma once

#include <string>
#include <vector>

#include "palette/colour_file.h"

namespace faults {

// The lines of the saver's i-th rewrite: 1 to 22 colours, the first naming i, so any two
// rewrites in a row differ and a mix of two would show.
inline std::vector<std::string> saverLines(long i) {
    std::vector<std::string> lines{palette::lineacolor(static_cast<int>(i % 256),
                                                       static_cast<int>(i / 256 % 256),
                                                       static_cast<int>(i / 65536 % 256))};
    for (long j = 1; j <= i % 22; ++j)
        lines.push_back(palette::lineacolor(static_cast<int>((i + j) % 256),
                                            static_cast<int>(j * 11 % 256),
                                            static_cast<int>((i * j) % 256)));
    return lines;
}

inline std::string saverFile(long i) {
    std::string bytes;
    for (const std::string& line : saverLines(i)) bytes += line + "\r\n";
    return bytes;
}

}  // namespace faults
