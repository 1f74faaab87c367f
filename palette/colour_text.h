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

// The same for a file that is to stand as "colorpre", a teacher's examples: it must hold the 11
// lines the examples show, too.
std::string whyNotExamples(std::string_view bytes, bool truncated);

// What loading the file `name` as "colora" would do, told before it is done: `held` is how many
// colours are saved now, -1 when they cannot be read.
struct LoadPlan {
    std::string refused;   // the note when the file cannot stand as "colora"; then nothing else
    std::string question;  // what to ask first when saved colours would be replaced, else empty
    std::string kept;      // the note when the answer is no
};
LoadPlan planColoursLoad(std::string_view name, std::string_view bytes, bool truncated, int held);

// The notes after a load, worded for a pupil: the file `name` is in place, or is not because of
// `why` (as whyNotColours or a failed write gives it). The same for a teacher's examples, and for
// going back to the built-in ones.
std::string coloursLoaded(std::string_view name, std::string_view bytes, bool truncated);
std::string coloursNotLoaded(std::string_view name, std::string_view why);
std::string examplesLoaded(std::string_view name);
std::string examplesNotLoaded(std::string_view name, std::string_view why);
std::string builtInExamplesAgain();

}  // namespace palette
