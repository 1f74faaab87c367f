#include "forms/web/page_measure.h"

#include <cstddef>

// The page's side: the advance of the text in the face the page shows for `face`, bold when
// bit 0 of `flags` is set, in the narrow face when bit 1 is.
extern "C" {
__attribute__((import_module("velmo"), import_name("text_advance"))) double velmoTextAdvance(
    const char* text, std::size_t textLength, const char* face, std::size_t faceLength, int pixels,
    int flags);
}

namespace forms::web {

double PageMeasure::advance(std::string_view text, const Font& font, int pixels,
                            bool narrow) const {
    return velmoTextAdvance(text.data(), text.size(), font.face.data(), font.face.size(), pixels,
                            (font.bold ? 1 : 0) | (narrow ? 2 : 0));
}

}  // namespace forms::web
