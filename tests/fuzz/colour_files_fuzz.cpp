// Any bytes as "colora" and as "colorpre": what is read must be the file's lines, the table must
// keep every slot that was not read into, and a rewrite of what was read must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "embedded/colorpre.h"
#include "fuzz_support.h"
#include "palette/colour_file.h"
#include "support/memory_files.h"

namespace {

using palette::Lineas;

Lineas marked() {
    Lineas lineas;
    for (std::size_t i = 0; i < lineas.size(); ++i) lineas[i] = "\x01slot " + std::to_string(i);
    return lineas;
}

bool utf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

bool holdsLineEnd(const std::string& line) {
    return line.find_first_of("\r\n") != std::string::npos;
}

void checkSaved(std::string_view bytes, const std::string& extra) {
    testing_support::MemoryFiles folder;
    folder.files["colora"] = std::string(bytes);
    const Lineas before = marked();
    Lineas lineas = before;
    const palette::SavedLines read = palette::leerlineas(lineas, folder);
    // A file in UTF-16 is refused whole: nothing read, so nothing written over it.
    if (utf16(bytes)) {
        FUZZ_CHECK(!read.n && read.failure.find("UTF-16") != std::string::npos);
        FUZZ_CHECK(lineas == before);
        return;
    }
    FUZZ_CHECK(read.n && read.failure.empty());
    const int n = read.count();
    FUZZ_CHECK(n >= 0 && n <= palette::savedSlots);

    const std::vector<std::string> lines = fuzzing::colourLinesOf(bytes);
    FUZZ_CHECK(static_cast<std::size_t>(n) == std::min<std::size_t>(lines.size(), 22));
    const bool hasMark = bytes.starts_with(fuzzing::kByteOrderMark);
    FUZZ_CHECK(read.byteOrderMark == hasMark);
    const std::string mark(hasMark ? fuzzing::kByteOrderMark : "");
    for (int i = 0; i < palette::savedSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (i < n) {
            FUZZ_CHECK(lineas[slot] == lines[slot]);
            FUZZ_CHECK(!holdsLineEnd(lineas[slot]));
        } else {
            FUZZ_CHECK(lineas[slot] == before[slot]);
        }
    }

    // Writing back what was read gives the lines, each with CR LF, and reading that again gives
    // the same lines: one rewrite brings any file to the program's own form. A byte order mark
    // stays before the first line, while there is one.
    FUZZ_CHECK(palette::escribirlineas(lineas, n, nullptr, folder, read.byteOrderMark).ok);
    const std::vector<std::string> first(lines.begin(), lines.begin() + n);
    FUZZ_CHECK(folder.files["colora"] == (n > 0 ? mark : "") + fuzzing::withCrLf(first));
    Lineas again = marked();
    FUZZ_CHECK(palette::leerlineas(again, folder).n == n);
    for (int i = 0; i < n; ++i) FUZZ_CHECK(again[i] == lineas[i]);

    // A save adds exactly one line after the ones read; the file never grows past 22.
    // A line that begins with a byte order mark itself reads back without it when it comes first
    // in a file that had none; the lines the program saves never do.
    const bool readsAsMark =
        n == 0 && !hasMark && (extra.starts_with(fuzzing::kByteOrderMark) || utf16(extra));
    if (n < palette::savedSlots && !holdsLineEnd(extra) && !readsAsMark) {
        FUZZ_CHECK(palette::escribirlineas(lineas, n, &extra, folder, read.byteOrderMark).ok);
        FUZZ_CHECK(folder.files["colora"].starts_with(mark));
        Lineas saved = marked();
        FUZZ_CHECK(palette::leerlineas(saved, folder).n == n + 1);
        for (int i = 0; i < n; ++i) FUZZ_CHECK(saved[i] == lineas[i]);
        FUZZ_CHECK(saved[static_cast<std::size_t>(n)] == extra);
    }

    // A failed rewrite leaves the file as it was.
    folder.failWrites = true;
    const std::string kept = folder.files["colora"];
    const forms::WriteResult refused = palette::escribirlineas(lineas, 0, nullptr, folder);
    FUZZ_CHECK(!refused.ok && refused.failure.find("«colora»") != std::string::npos);
    FUZZ_CHECK(folder.files["colora"] == kept);
}

void checkExamples(std::string_view bytes) {
    testing_support::MemoryFiles folder;
    folder.files["colorpre"] = std::string(bytes);
    const Lineas before = marked();
    Lineas lineas = before;
    const std::string why = palette::leerejemplos(lineas, folder);

    std::vector<std::string> lines = fuzzing::colourLinesOf(bytes);
    // A short file, or one in UTF-16, is not mixed with anything: the program's own examples
    // stand in whole, and the user is told so.
    const bool taken = lines.size() >= 11 && !utf16(bytes);
    FUZZ_CHECK(why.empty() == taken);
    if (!taken) lines = fuzzing::linesOf(velmo::embedded::colorpre);
    FUZZ_CHECK(lines.size() >= 11);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        FUZZ_CHECK(lineas[i] == (i < 11 ? lines[i] : before[i]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    // The first bytes are the line that a save adds; the rest is the file.
    const std::string extra = input.text(20);
    const std::string_view bytes = input.rest();
    checkSaved(bytes, extra);
    checkExamples(bytes);
    return 0;
}
