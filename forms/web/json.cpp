/*
 * Writes a text as a quoted JSON string, escaping the quotes, backslashes and control characters
 * that JSON does not allow bare inside one.
 */
#include "forms/web/json.h"

namespace forms::web {

void Json::appendString(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out_ += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // less than 0x20; unsigned, it is 195.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out_ += "\\u00";
                    out_ += hex[byte >> 4];
                    out_ += hex[byte & 0xF];
                } else {
                    out_ += c;  // UTF-8 passes through; the page decodes the frame as UTF-8
                }
        }
    }
    out_ += '"';
}

}  // namespace forms::web
