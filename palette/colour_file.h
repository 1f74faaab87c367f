#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/file_system.h"
#include "palette/number.h"

namespace palette {

inline constexpr int savedSlots = 22;
inline constexpr int exampleSlots = 11;

// The caller's table of colour lines, one per swatch, each without its line end.
using Lineas = std::array<std::string, savedSlots>;

// What a read of "colora" found.
struct SavedLines {
    // The number of lines read, 0..22. None when the file exists and could not be read: a rewrite
    // that started from such a read would replace every saved colour with nothing.
    std::optional<int> n;
    std::string failure;  // then why, one line naming the file
    // The file starts with UTF-8's byte order mark, as some editors write it. The mark is not
    // part of the first line; a rewrite puts it back.
    bool byteOrderMark = false;

    // The bytes after the 22nd line, exactly as they stand, which the palette does not show but
    // a delete keeps; `whole` is false when the file goes on past what was read of them.
    std::string rest;
    bool whole = true;

    // The lines to show: an unreadable file shows as an empty palette.
    int count() const { return n.value_or(0); }
};

// Reads the saved colours of "colora" into slots 0..n-1; the other slots keep their text. A
// missing file is an empty palette.
[[nodiscard]] SavedLines leerlineas(Lineas& lineas, forms::FileSystem& fs);

// Reads the first 11 lines of "colorpre" into slots 0..10, a byte order mark before the first
// left out. When the file is missing or shorter,
// the examples built into the program stand in, so the examples work wherever it is started; the
// result then says why, in one line naming the file, and is otherwise empty.
[[nodiscard]] std::string leerejemplos(Lineas& lineas, forms::FileSystem& fs);

// Rewrites "colora" as slots 0..m-1 and then the extra line, when given, each copied byte for
// byte and ended by CR LF, and then `rest` as it stands; with `byteOrderMark`, the mark that the
// file read before began with stands before the first line, when there is one. On failure the old
// file is kept and the result says why.
[[nodiscard]] forms::WriteResult escribirlineas(const Lineas& lineas, int m,
                                                const std::string* extra, forms::FileSystem& fs,
                                                bool byteOrderMark = false,
                                                std::string_view rest = {});

// Asked before a save or a delete reads "colora", and kept until the rewrite is on disk, so that
// copies of the program that change the file take turns; see forms::FileSystem::hold. `again`
// runs the change once it may, where it cannot run now.
[[nodiscard]] forms::Hold holdColours(forms::FileSystem& fs, std::function<void()> again);

// Whether the bytes are a text that an editor saved as "Unicode", two bytes a character: read
// as bytes it would give garbage colours, so no colour file in it is read. `kInUtf16` says why.
bool inUtf16(std::string_view bytes);
inline constexpr const char* kInUtf16 =
    "está escrito en UTF-16, que el programa no lee; guárdalo como texto UTF-8";

// Parses one colour line. Each of the three keeps the caller's value where the line does not
// provide it, so a malformed line changes nothing it cannot read.
void leercolor(std::string_view line, double& rojo, double& verde, double& azul);

// The colour line that leercolor reads back as the same three values: " r, g, b".
std::string lineacolor(int rojo, int verde, int azul);

}  // namespace palette
