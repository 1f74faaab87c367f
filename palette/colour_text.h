#pragma once

#include <string>
#include <string_view>

namespace palette {

// Why a file that the user picks to stand as "colora" is not a text of colour lines, or empty
// when it is one: it reads by the rules of "colora" (not past the read limit in its used lines,
// not UTF-16), holds no NUL or other control byte but blanks and line ends, is UTF-8 text, is not
// a compressed file or a document, and has a colour line (" r, g, b", with blanks or not) among
// the lines the palette shows, unless it has no line at all. `truncated`: the file goes on past
// `bytes`.
std::string whyNotColours(std::string_view bytes, bool truncated);

}  // namespace palette
