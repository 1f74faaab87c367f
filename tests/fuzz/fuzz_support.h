#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// A broken invariant must stop the fuzzer with the input that broke it, in any build type, so
// this does not depend on NDEBUG as assert does.
#define FUZZ_CHECK(condition)                                                            \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

namespace fuzzing {

// Hands out the fuzzer's bytes as small decisions; once they run out every decision is 0, so
// each input is a finite, replayable story.
class Input final {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(data), size_(size) {}

    bool empty() const { return size_ == 0; }
    std::uint8_t byte() {
        if (size_ == 0) return 0;
        --size_;
        return *rest_++;
    }
    // A number in 0..count-1.
    int below(int count) { return count <= 1 ? 0 : byte() % count; }
    std::string text(std::size_t most) {
        std::string out;
        const std::size_t length = below(static_cast<int>(most) + 1);
        while (out.size() < length && !empty()) out.push_back(static_cast<char>(byte()));
        return out;
    }
    std::string_view rest() {
        const std::string_view all(reinterpret_cast<const char*>(rest_), size_);
        rest_ += size_;
        size_ = 0;
        return all;
    }

private:
    const std::uint8_t* rest_;
    std::size_t size_;
};

// The lines a reader must find in a file: CR LF, a lone CR and a lone LF each end one line, and
// text after the last end is a line of its own. Written apart from the program's reader so the two
// can be compared.
inline std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line.push_back(c);
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

// UTF-8's byte order mark, which an editor may put before a file's first line.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of a colour file: those of linesOf, with a byte order mark before the first left out.
inline std::vector<std::string> colourLinesOf(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return linesOf(bytes);
}

inline std::string withCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes.append(line).append("\r\n");
    return bytes;
}

// True for a line exactly as the program writes one, " r, g, b" with 0..255 and no leading
// zeros; its three values then go to `rgb`.
inline bool writersLine(std::string_view line, std::array<int, 3>& rgb) {
    std::size_t at = 0;
    for (std::size_t field = 0; field < 3; ++field) {
        if (field > 0 && (at >= line.size() || line[at++] != ',')) return false;
        if (at >= line.size() || line[at++] != ' ') return false;
        const std::size_t start = at;
        int value = 0;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - start < 4)
            value = value * 10 + (line[at++] - '0');
        const std::size_t digits = at - start;
        if (digits == 0 || digits > 3 || value > 255) return false;
        if (digits > 1 && line[start] == '0') return false;
        rgb[field] = value;
    }
    return at == line.size();
}

}  // namespace fuzzing
