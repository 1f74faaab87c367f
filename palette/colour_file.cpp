#include "palette/colour_file.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "embedded/colorpre.h"
#include "forms/line_reader.h"

namespace palette {

namespace {

constexpr const char* savedName = "colora";
constexpr const char* examplesName = "colorpre";
// UTF-8's byte order mark: an editor may put it before the first line of a text file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The file's text without the byte order mark that may stand before its first line.
std::string_view text(std::string_view bytes) {
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
    return bytes;
}

// Reads up to the given number of lines into the front of the table; returns how many it read.
int readLines(std::string_view bytes, Lineas& into, int most) {
    forms::LineReader reader(bytes);
    int n = 0;
    while (n < most && !reader.atEnd()) into[static_cast<std::size_t>(n++)] = reader.readLine();
    return n;
}

// Whether the lines that are used lie whole within the part of a file that was read. Only the
// first lines of a colour file count; a file that goes on past its read part is sound as long as
// those lines ended before it, and rewriting it drops only what is never read.
bool usedLinesRead(const forms::ReadResult& file, int most) {
    if (!file.truncated) return true;
    forms::LineReader reader(file.bytes);
    for (int n = 0; n < most; ++n) {
        if (reader.atEnd()) return false;
        reader.readLine();
    }
    return !reader.atEnd();  // something follows the last used line, so that line has its end
}

constexpr const char* tooLarge = "el archivo es demasiado grande";

void builtInExamples(Lineas& lineas) {
    readLines(velmo::embedded::colorpre, lineas, exampleSlots);
}

}  // namespace

// A rewrite of "colora" in UTF-16 would also add lines of one byte a character to it.
bool inUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

SavedLines leerlineas(Lineas& lineas, forms::FileSystem& fs) {
    const forms::ReadResult file = fs.read(savedName);
    if (file.status == forms::ReadStatus::Missing) return {0, {}};
    if (file.status == forms::ReadStatus::Failed || !usedLinesRead(file, savedSlots) ||
        inUtf16(file.bytes)) {
        const std::string reason = file.status == forms::ReadStatus::Failed ? file.reason
                                   : inUtf16(file.bytes)                    ? kInUtf16
                                                                            : tooLarge;
        return {std::nullopt, "no se puede leer «" + std::string(savedName) + "»: " + reason};
    }
    SavedLines read{0, {}, file.bytes.starts_with(byteOrderMark)};
    forms::LineReader reader(text(file.bytes));
    int n = 0;
    while (n < savedSlots && !reader.atEnd())
        lineas[static_cast<std::size_t>(n++)] = reader.readLine();
    read.n = n;
    read.rest = reader.rest();
    read.whole = !file.truncated;
    return read;
}

std::string leerejemplos(Lineas& lineas, forms::FileSystem& fs) {
    const forms::ReadResult file = fs.read(examplesName);
    if (file.status != forms::ReadStatus::Ok || !usedLinesRead(file, exampleSlots) ||
        inUtf16(file.bytes)) {
        const std::string reason = file.status != forms::ReadStatus::Ok ? file.reason
                                   : inUtf16(file.bytes)                ? kInUtf16
                                                                        : tooLarge;
        builtInExamples(lineas);
        return "no se puede leer «" + std::string(examplesName) + "»: " + reason +
               "; se usan los ejemplos incorporados";
    }
    // Read aside first, so a short file leaves no half of its lines among the built-in ones.
    Lineas read;
    const int n = readLines(text(file.bytes), read, exampleSlots);
    if (n < exampleSlots) {
        builtInExamples(lineas);
        return "«" + std::string(examplesName) + "» solo tiene " + std::to_string(n) + " de las " +
               std::to_string(exampleSlots) + " líneas; se usan los ejemplos incorporados";
    }
    std::move(read.begin(), read.begin() + exampleSlots, lineas.begin());
    return {};
}

forms::WriteResult escribirlineas(const Lineas& lineas, int m, const std::string* extra,
                                  forms::FileSystem& fs, bool withMark, std::string_view rest) {
    const auto count = static_cast<std::size_t>(std::clamp(m, 0, savedSlots));
    std::string bytes;
    if (withMark && (count > 0 || extra != nullptr)) bytes = byteOrderMark;
    for (std::size_t j = 0; j < count; ++j) bytes.append(lineas[j]).append("\r\n");
    if (extra != nullptr) bytes.append(*extra).append("\r\n");
    bytes.append(rest);
    return fs.replace(savedName, bytes);
}

forms::Hold holdColours(forms::FileSystem& fs, std::function<void()> again) {
    return fs.hold(savedName, std::move(again));
}

void leercolor(std::string_view line, double& rojo, double& verde, double& azul) {
    // Positions count from 1. The writer puts the first comma at 3..5 and the second at 6..10, so
    // these windows are exactly wide enough for a three-digit red and green.
    std::size_t p = 6;
    for (std::size_t i = 1; i <= 5 && i <= line.size(); ++i) {
        if (line[i - 1] == ',') {
            p = i;
            rojo = valor(line.substr(0, p));
            break;
        }
    }
    // Every comma of the window is acted on: the conversion stops at a comma, so green is the
    // same each time and the last comma decides blue.
    for (std::size_t k = p + 1; k <= 10 && k <= line.size(); ++k) {
        if (line[k - 1] != ',') continue;
        verde = valor(line.substr(p, k - p));
        azul = valor(line.substr(k));
    }
}

std::string lineacolor(int rojo, int verde, int azul) {
    char buffer[40];  // three of ", -2147483648" at most
    char* out = buffer;
    for (const int value : {rojo, verde, azul}) {
        if (out != buffer) *out++ = ',';
        *out++ = ' ';
        out = std::to_chars(out, std::end(buffer), value).ptr;
    }
    return std::string(buffer, out);
}

}  // namespace palette
