#pragma once

#include <cstdint>

namespace forms {

// A 24-bit colour packed as red + 256 * green + 65536 * blue, red in the low byte. A word with
// the high bit set, 0x80000000 + n, names the desktop's system colour n instead; only the
// binding turns such a word into a real colour.
class ColourWord final {
public:
    constexpr ColourWord() = default;
    constexpr explicit ColourWord(std::uint32_t word) : word_(word) {}

    // Components must already lie in 0..255.
    static constexpr ColourWord fromRgb(int red, int green, int blue) {
        return ColourWord(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                          static_cast<std::uint32_t>(blue) << 16);
    }

    constexpr std::uint32_t word() const { return word_; }
    constexpr bool isSystem() const { return (word_ & 0x80000000u) != 0; }
    constexpr int systemIndex() const { return static_cast<int>(word_ & 0xFFu); }
    constexpr int red() const { return static_cast<int>(word_ & 0xFFu); }
    constexpr int green() const { return static_cast<int>(word_ >> 8 & 0xFFu); }
    constexpr int blue() const { return static_cast<int>(word_ >> 16 & 0xFFu); }

    friend constexpr bool operator==(ColourWord, ColourWord) = default;

private:
    std::uint32_t word_ = 0;
};

namespace system_colour {
// The desktop's system colours that the window uses, by their number.
enum class Index {
    WindowBackground = 5,
    WindowFrame = 6,
    WindowText = 8,
    ButtonFace = 15,
    ButtonText = 18
};
inline constexpr ColourWord windowFrame{0x80000006u};
inline constexpr ColourWord windowText{0x80000008u};
inline constexpr ColourWord buttonFace{0x8000000Fu};
inline constexpr ColourWord buttonText{0x80000012u};

// A system colour as the desktop's standard light scheme shows it: what a binding shows that has
// no desktop theme to ask (the page). An unknown one is the window text's; a colour of the
// program's own stays as it is. A binding with a theme asks the theme for the same meanings.
constexpr ColourWord standard(ColourWord word) {
    if (!word.isSystem()) return word;
    switch (static_cast<Index>(word.systemIndex())) {
        case Index::WindowBackground:
            return ColourWord::fromRgb(0xFF, 0xFF, 0xFF);
        case Index::WindowFrame:
            return ColourWord::fromRgb(0x76, 0x76, 0x76);
        case Index::ButtonFace:
            return ColourWord::fromRgb(0xEF, 0xEF, 0xEF);
        case Index::WindowText:
        case Index::ButtonText:
            break;
    }
    return ColourWord::fromRgb(0, 0, 0);
}
}  // namespace system_colour

}  // namespace forms
