#pragma once

#include <string>
#include <string_view>

namespace ui {

// The theory text of the information panel, converted from its Windows-1252 file to UTF-8.
std::string theoryText();

// Windows-1252 bytes as UTF-8. The five bytes that Windows-1252 leaves undefined become U+FFFD.
std::string windows1252ToUtf8(std::string_view text);

}  // namespace ui
