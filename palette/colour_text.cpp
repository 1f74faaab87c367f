#include "palette/colour_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "forms/file_system.h"
#include "forms/line_reader.h"
#include "palette/colour_file.h"

namespace palette {

namespace {

// A colour file that the user hands the page, held for the reading rules to look at.
class OneFile final : public forms::FileSystem {
public:
    OneFile(std::string_view bytes, bool truncated) : bytes_(bytes), truncated_(truncated) {}
    forms::ReadResult read(const std::string&) override {
        return {forms::ReadStatus::Ok, std::string(bytes_), {}, truncated_};
    }
    forms::WriteResult replace(const std::string&, std::string_view) override {
        return {false, "", {}};
    }

private:
    std::string_view bytes_;
    bool truncated_;
};

// The first bytes of the compressed files and documents a pupil may pick by mistake; most hold
// control bytes too, but a PDF or an RTF can be plain ASCII.
constexpr std::array<std::string_view, 12> knownFormats = {
    "\x1F\x8B",    // gzip
    "PK\x03\x04",  // zip, and the office documents made of one
    "%PDF-",       // PDF
    "BZh",         // bzip2
    "\xFD"
    "7zXZ",                // xz
    "\x28\xB5\x2F\xFD",    // zstd
    "7z\xBC\xAF\x27\x1C",  // 7-Zip
    "\xD0\xCF\x11\xE0",    // old office documents
    "{\\rtf",              // RTF
    "\x89PNG",             // PNG
    "\xFF\xD8\xFF",        // JPEG
    "GIF8",                // GIF
};

bool blankOrEnd(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Whether the bytes are well-formed UTF-8 (plain ASCII among it).
bool utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t more = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
        } else if (c >= 0x80) {
            return false;
        }
        if (more > 0 && i + more >= bytes.size()) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        i += more + 1;
    }
    return true;
}

// " r, g, b": three numbers, each perhaps signed or with decimals, between two commas, with
// blanks around them or not.
bool colourLine(std::string_view line) {
    std::size_t at = 0;
    auto blanks = [&] {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    };
    auto number = [&] {
        if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
        std::size_t digits = 0;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at, ++digits;
        if (at < line.size() && line[at] == '.') {
            ++at;
            while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at, ++digits;
        }
        return digits > 0;
    };
    for (int field = 0; field < 3; ++field) {
        if (field > 0) {
            if (at >= line.size() || line[at] != ',') return false;
            ++at;
        }
        blanks();
        if (!number()) return false;
        blanks();
    }
    return at == line.size();
}

}  // namespace

std::string whyNotColours(std::string_view bytes, bool truncated) {
    OneFile file(bytes, truncated);
    Lineas lineas;
    const SavedLines read = leerlineas(lineas, file);
    if (!read.n) {
        const std::size_t colon = read.failure.find("»: ");
        return colon == std::string::npos ? read.failure : read.failure.substr(colon + 4);
    }
    // A download of a browser that saved nothing is empty: loaded, it would wipe another palette.
    if (bytes.empty() && !truncated) return "está vacío, no tiene ningún color";
    for (const std::string_view format : knownFormats) {
        if (bytes.starts_with(format))
            return "es un archivo comprimido o un documento, no de colores";
    }
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && !blankOrEnd(u)) || u == 0x7F)
            return "no es un archivo de texto: tiene bytes de control";
    }
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // A file cut at the read limit may end inside a character.
    for (int k = 0;
         truncated && k < 3 && !text.empty() && static_cast<unsigned char>(text.back()) >= 0x80;
         ++k)
        text.remove_suffix(1);
    if (!utf8(text)) return "no es un archivo de texto: tiene bytes que no son texto UTF-8";
    if (read.count() == 0) return {};
    for (int i = 0; i < read.count(); ++i) {
        if (colourLine(lineas[static_cast<std::size_t>(i)])) return {};
    }
    return "no es un archivo de colores: ninguna de sus líneas es un color";
}

}  // namespace palette

namespace palette {
namespace {

// "1 color", "3 colores".
std::string colours(int n) {
    return std::to_string(n) + (n == 1 ? " color" : " colores");
}

// "el color guardado", "los 5 colores guardados".
std::string savedOnes(int n) {
    return n == 1 ? "el color guardado" : "los " + std::to_string(n) + " colores guardados";
}
// "del color guardado", "de los 5 colores guardados".
std::string ofSavedOnes(int n) {
    return n == 1 ? "del color guardado" : "de " + savedOnes(n);
}

std::string quoted(std::string_view name) {
    return "«" + std::string(name) + "»";
}

// The colours the palette shows of a file, and whether lines go on past them.
struct Counted {
    int shown = 0;
    bool more = false;
};
Counted count(std::string_view bytes, bool truncated) {
    OneFile file(bytes, truncated);
    Lineas lineas;
    const SavedLines read = leerlineas(lineas, file);
    return {read.count(), !read.rest.empty()};
}

}  // namespace

std::string whyNotExamples(std::string_view bytes, bool truncated) {
    if (std::string why = whyNotColours(bytes, truncated); !why.empty()) return why;
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    forms::LineReader reader(bytes);
    int n = 0;
    for (; n < exampleSlots && !reader.atEnd(); ++n) reader.readLine();
    if (n < exampleSlots)
        return "solo tiene " + std::to_string(n) + " de las " + std::to_string(exampleSlots) +
               " líneas que muestran los ejemplos";
    return {};
}

LoadPlan planColoursLoad(std::string_view name, std::string_view bytes, bool truncated, int held) {
    if (std::string why = whyNotColours(bytes, truncated); !why.empty())
        return {coloursNotLoaded(name, why), {}, {}};
    if (held <= 0) return {};
    const Counted file = count(bytes, truncated);
    const std::string brings = file.more ? "más de " + colours(savedSlots) + " (se verán los " +
                                               std::to_string(savedSlots) + " primeros)"
                                         : colours(file.shown);
    return {{},
            quoted(name) + " trae " + brings + ". Si lo cargas, " +
                (file.shown == 1 && !file.more ? "ocupará" : "ocuparán") + " el lugar " +
                ofSavedOnes(held) + " en este navegador. ¿Lo cargas?",
            "no se ha cargado " + quoted(name) + ": " + (held == 1 ? "sigue " : "siguen ") +
                savedOnes(held)};
}

std::string coloursLoaded(std::string_view name, std::string_view bytes, bool truncated) {
    const Counted file = count(bytes, truncated);
    std::string note = quoted(name) + " cargado: ahora hay " + colours(file.shown) +
                       (file.shown == 1 ? " guardado" : " guardados");
    if (file.more) note += ", y más líneas después, que no se ven";
    return note;
}

std::string coloursNotLoaded(std::string_view name, std::string_view why) {
    return "no se ha cargado " + quoted(name) + ": " + std::string(why) +
           "; los colores guardados siguen como estaban";
}

std::string examplesLoaded(std::string_view name) {
    return quoted(name) + " cargado: «Ejemplos de color» muestra ahora sus " +
           colours(exampleSlots) + " en lugar de los incorporados";
}

std::string examplesNotLoaded(std::string_view name, std::string_view why) {
    return "no se han cargado los ejemplos de " + quoted(name) + ": " + std::string(why) +
           "; los ejemplos siguen como estaban";
}

std::string builtInExamplesAgain() {
    return "«Ejemplos de color» vuelve a mostrar los " + std::to_string(exampleSlots) +
           " ejemplos incorporados";
}

}  // namespace palette
