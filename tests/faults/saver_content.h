#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "palette/colour_file.h"

namespace faults {

// Room after each colour of a long line: 22 such lines come near a page of 4096 bytes.
inline constexpr std::size_t longLine = 180;

// The lines of the saver's i-th rewrite: 1 to 22 colours, the first naming i, so any two
// rewrites in a row differ and a mix of two would show; `padded` pads each with blanks.
inline std::vector<std::string> saverLines(long i, bool padded = false) {
    std::vector<std::string> lines{palette::lineacolor(static_cast<int>(i % 256),
                                                       static_cast<int>(i / 256 % 256),
                                                       static_cast<int>(i / 65536 % 256))};
    for (long j = 1; j <= i % 22; ++j)
        lines.push_back(palette::lineacolor(static_cast<int>((i + j) % 256),
                                            static_cast<int>(j * 11 % 256),
                                            static_cast<int>((i * j) % 256)));
    if (padded)
        for (std::string& line : lines) line.resize(longLine, ' ');
    return lines;
}

inline std::string saverFile(long i, bool padded = false) {
    std::string bytes;
    for (const std::string& line : saverLines(i, padded)) bytes += line + "\r\n";
    return bytes;
}

}  // namespace faults
