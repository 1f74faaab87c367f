#pragma once

#include <string>
#include <string_view>

namespace forms {

// Reads a file's bytes one line at a time, as a sequential text file does. CR LF, a lone LF and a
// lone CR each end a line, so files edited on any system read alike; a last line without an end is
// read whole, and the line never holds its end.
class LineReader final {
public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }
    std::string readLine();
    // What is left to read, exactly as it stands.
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

}  // namespace forms
