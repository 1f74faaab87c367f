/*
 * Cuts one line at a time off the front of the unread view, returning each as its own string.
 */
#include "forms/line_reader.h"

namespace forms {

std::string LineReader::readLine() {
    const std::size_t end = rest_.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        std::string line(rest_);
        rest_ = {};
        return line;
    }
    std::string line(rest_.substr(0, end));
    // The bounds test lets a CR that is the last byte end its line alone. For "a\r\nb", end is 1
    // and 3 bytes go, leaving "b".
    const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crlf ? 2 : 1));
    return line;
}

}  // namespace forms
