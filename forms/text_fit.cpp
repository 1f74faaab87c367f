/*
 * Finds sizes at which text fits a given width, with each width coming from the binding's
 * TextMeasure: fitCaption tries the plain face and then the narrow one, while longestLine picks
 * the line that fitLine can shrink a face for.
 */
#include "forms/text_fit.h"

#include <cstddef>

#include "forms/fonts.h"
#include "forms/pixels.h"

namespace forms {
namespace {

// The characters of UTF-8 text: every byte that does not continue a character starts one.
std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

CaptionFit fitCaption(const TextMeasure& measure, const Label& label, double scale) {
    const std::string& text = label.caption();
    const Font& font = label.font();
    const int room = toDevice(label.rect(), scale).width - designPixels(1, scale);
    CaptionFit fit{false, fontPixels(font, scale), 1};
    if (measure.advance(text, font, fit.pixels, false) <= room) return fit;
    fit.narrow = true;
    double advance = measure.advance(text, font, fit.pixels, true);
    // Shrinking stops once the squeeze alone can do the rest. With 60 pixels of room, an advance
    // of 120 still shrinks (72 > 60), while one of 100 stops and leaves a squeeze of 0.6; at
    // kSmallest the squeeze may go lower.
    while (fit.pixels > CaptionFit::kSmallest && advance * CaptionFit::kLeastSqueeze > room) {
        --fit.pixels;
        advance = measure.advance(text, font, fit.pixels, true);
    }
    if (advance > room) fit.squeeze = room / advance;
    return fit;
}

std::string longestLine(std::string_view text) {
    std::string_view longest;
    std::size_t most = 0;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (characters(line) > most) {
            longest = line;
            most = characters(line);
        }
        // The last line has no CR LF; going on would cut npos + 2 characters, which wraps round to
        // 1.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return std::string(longest);
}

int fitLine(const TextMeasure& measure, std::string_view line, const Font& font, int pixels,
            double room) {
    while (pixels > CaptionFit::kSmallest && measure.advance(line, font, pixels, false) > room)
        --pixels;
    return pixels;
}

}  // namespace forms
