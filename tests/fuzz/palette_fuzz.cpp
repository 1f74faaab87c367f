// A random day at the palette: saves, deletes, clicks, the examples, the information panel, moves
// of the bars, restarts of the program, and other hands changing or breaking "colora" meanwhile.
// After every step the window and the file must agree with a plain model of what they should be.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "embedded/colorpre.h"
#include "forms/colour_word.h"
#include "forms/line_reader.h"
#include "forms/notice.h"
#include "fuzz_support.h"
#include "palette/colour_file.h"
#include "support/memory_files.h"
#include "support/started_window.h"
#include "ui/form1.h"

namespace {

using forms::ColourWord;
using Rgb = std::array<int, 3>;
constexpr int kSlots = 22;
constexpr int kExamples = 11;
constexpr ColourWord buttonFace = forms::system_colour::buttonFace;

std::string writersLine(fuzzing::Input& in) {
    return palette::lineacolor(in.byte(), in.byte(), in.byte());
}

// A file as a user may leave it: missing, empty, the program's own lines, or anything at all.
std::optional<std::string> someFile(fuzzing::Input& in) {
    switch (in.below(4)) {
        case 0:
            return std::nullopt;
        case 1: {
            std::string bytes;
            for (int k = in.below(31); k > 0; --k) bytes += writersLine(in) + "\r\n";
            return bytes;
        }
        case 2:
            return in.text(200);
        default:
            return std::string();
    }
}

// What the window and "colora" must show, kept apart from the program's own state.
struct Model {
    std::vector<std::string> file;         // the lines that reading "colora" gives now
    bool marked = false;                   // "colora" starts with a byte order mark
    std::optional<std::string> rewritten;  // its bytes, once the program rewrote it
    std::vector<std::string> loaded;       // the lines the last load of the saved colours read
    std::array<std::optional<Rgb>, kSlots> slot{};  // a slot's values, where they are known
    std::array<std::optional<ColourWord>, kSlots> swatch{};
    std::array<std::string, kSlots> tip{};
    std::optional<int> selected;
    Rgb bars{};
    int ultimo = -1;
    bool examples = false;
    bool saveEnabled = true;
    bool infoOpen = false;
};

class Day final {
public:
    explicit Day(fuzzing::Input& in) : in_(in) {
        if (auto bytes = someFile(in)) folder_.files["colora"] = *bytes;
        if (in.below(2) == 0) {
            folder_.files["colorpre"] = std::string(velmo::embedded::colorpre);
        } else if (auto bytes = someFile(in)) {
            folder_.files["colorpre"] = *bytes;
        }
        m_.file = fileLines();
        m_.marked = fileMarked();
        start();
    }

    void step() {
        switch (in_.below(16)) {
            case 0:
            case 1:
                save();
                break;
            case 2:
                erase();
                break;
            case 3:
            case 4:
            case 5:
                click(in_.below(kSlots));
                break;
            case 6:
                showExamples();
                break;
            case 7:
                closeExamples();
                break;
            case 8:
            case 9:
                moveLight(in_.below(3));
                break;
            case 10:
                moveInk();
                break;
            case 11:
                mouseOver(in_.below(kSlots));
                break;
            case 12:
                information();
                break;
            case 13:
                restart();
                break;
            case 14:
                otherHands();
                break;
            default:
                sickDisk();
                break;
        }
        check();
    }

private:
    std::vector<std::string> fileLines() const {
        const auto bytes = folder_.bytes("colora");
        return bytes ? fuzzing::colourLinesOf(*bytes) : std::vector<std::string>{};
    }
    bool fileMarked() const {
        const auto bytes = folder_.bytes("colora");
        return bytes && bytes->starts_with(fuzzing::kByteOrderMark);
    }

    void start() {
        form_.reset();
        form_ = std::make_unique<ui::Form1>(folder_, '.');
        ui::Form1& f = *form_;
        m_.slot.fill(Rgb{0, 0, 0});  // the tables start at zero
        m_.swatch.fill(buttonFace);
        m_.tip.fill("");
        m_.selected.reset();
        m_.examples = false;
        m_.saveEnabled = true;
        m_.infoOpen = false;
        testing_support::start(f);
        m_.bars = {f.HScroll1.value(), f.HScroll2.value(), f.HScroll3.value()};
        loadSaved();
        check();
    }

    // The slot's values after the parse of `line`, where the model can tell them.
    void parseInto(int i, const std::string& line) {
        Rgb rgb{};
        if (fuzzing::writersLine(line, rgb)) {
            m_.slot[i] = rgb;
        } else if (line.substr(0, 10).find(',') != std::string::npos) {
            m_.slot[i].reset();  // read in part, perhaps
        }                        // with no comma to act on, every value is kept
        m_.swatch[i] = m_.slot[i] ? std::optional(ColourWord::fromRgb(
                                        (*m_.slot[i])[0], (*m_.slot[i])[1], (*m_.slot[i])[2]))
                                  : std::nullopt;
    }

    // What every load of the saved colours does to the model.
    void loadSaved() {
        const std::size_t n = unreadable() ? 0 : std::min<std::size_t>(m_.file.size(), kSlots);
        m_.loaded.assign(m_.file.begin(), m_.file.begin() + static_cast<std::ptrdiff_t>(n));
        for (std::size_t i = 0; i < n; ++i) parseInto(static_cast<int>(i), m_.file[i]);
        m_.ultimo = static_cast<int>(n) - 1;
        if (m_.ultimo == kSlots - 1) m_.saveEnabled = false;
        m_.selected.reset();
    }

    // A file that cannot be read, or one in UTF-16, which is never read as colours.
    bool unreadable() const { return unreadable(folder_.bytes("colora")); }
    bool unreadable(const std::optional<std::string>& bytes) const {
        return folder_.failReads ||
               (bytes && (bytes->starts_with("\xFF\xFE") || bytes->starts_with("\xFE\xFF")));
    }

    // The bytes past the 22nd line of "colora", which a delete keeps as they are.
    static std::string pastTheSwatches(const std::optional<std::string>& file) {
        std::string_view bytes = file ? std::string_view(*file) : "";
        if (bytes.starts_with(fuzzing::kByteOrderMark)) bytes.remove_prefix(3);
        forms::LineReader reader(bytes);
        for (int i = 0; i < kSlots && !reader.atEnd(); ++i) reader.readLine();
        return std::string(reader.rest());
    }

    void rewrite(const std::vector<std::string>& lines, const std::string& rest = "") {
        if (folder_.failWrites) return;
        // The mark stays before the first line, while there is one. A line that begins with the
        // bytes of a mark itself, moved up to the first by a delete, reads as a mark from then on.
        const std::string mark(m_.marked && !lines.empty() ? fuzzing::kByteOrderMark : "");
        m_.rewritten = mark + fuzzing::withCrLf(lines) + rest;
        m_.file = fuzzing::colourLinesOf(*m_.rewritten);
        m_.marked = m_.rewritten->starts_with(fuzzing::kByteOrderMark);
    }

    bool paletteButtonsShown() const { return !m_.infoOpen; }

    // Whether the window told the user something beside `control` since the last call.
    bool toldBeside(const forms::Control& control) {
        bool told = false;
        for (const forms::Notice& notice : form_->window.takeNotices())
            told = told || notice.near == &control;
        return told;
    }

    void save() {
        const bool runs = m_.saveEnabled && paletteButtonsShown();
        toldBeside(form_->Command3);
        const bool refused = unreadable();
        form_->Command3.click();
        const bool told = toldBeside(form_->Command3);
        if (!runs) {
            FUZZ_CHECK(!told);
            return;
        }
        m_.swatch.fill(buttonFace);
        m_.examples = false;
        const std::size_t n = std::min<std::size_t>(m_.file.size(), kSlots);
        // A refused save is told beside its button.
        FUZZ_CHECK(told == (refused || n >= kSlots || folder_.failWrites));
        // Nothing is written over a file that could not be read, nor past 22 colours.
        if (!refused && n < kSlots) {
            std::vector<std::string> lines(m_.file.begin(),
                                           m_.file.begin() + static_cast<std::ptrdiff_t>(n));
            lines.push_back(palette::lineacolor(m_.bars[0], m_.bars[1], m_.bars[2]));
            rewrite(lines);
        }
        loadSaved();
    }

    void erase() {
        const bool runs = m_.selected && !m_.examples && paletteButtonsShown();
        toldBeside(form_->Command4);
        const std::optional<std::string> before = folder_.bytes("colora");
        form_->Command4.click();
        const bool told = toldBeside(form_->Command4);
        if (!runs) {
            FUZZ_CHECK(!told);
            return;
        }
        const auto k = static_cast<std::size_t>(*m_.selected);
        const std::size_t n = std::min<std::size_t>(m_.file.size(), kSlots);
        // Only the colour that was selected is deleted: when another copy of the program has
        // changed the file meanwhile so that the line is no longer there, nothing is.
        const bool deletes = !unreadable(before) && k < n && m_.file[k] == m_.loaded[k];
        // A refused delete is told beside its button.
        FUZZ_CHECK(told == (!deletes || folder_.failWrites));
        if (deletes) {
            std::vector<std::string> lines(m_.file.begin(),
                                           m_.file.begin() + static_cast<std::ptrdiff_t>(n));
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
            // The lines past the 22nd stay as they are, and the 23rd comes into view.
            const std::string rest = pastTheSwatches(before);
            // The swatches that fall empty are cleared once the file has lost its line: the last
            // one it held and any past its end that still showed a colour.
            if (!folder_.failWrites) {
                const int kept = static_cast<int>(n) - 1 + (rest.empty() ? 0 : 1);
                const int last = std::max(kept, m_.ultimo);
                for (int i = kept; i <= last && i < kSlots; ++i) {
                    m_.swatch[i] = buttonFace;
                    m_.tip[i].clear();
                }
            }
            rewrite(lines, rest);
        } else {
            m_.swatch.fill(buttonFace);  // a refused delete shows only what the file holds
        }
        loadSaved();
    }

    void click(int i) {
        if (m_.infoOpen) return;  // the panel covers the swatches
        form_->Label7[i].onClick();
        if (!(i <= m_.ultimo || (i < kExamples && m_.examples))) return;
        ui::Form1& f = *form_;
        if (m_.slot[i]) {
            FUZZ_CHECK(f.HScroll1.value() == (*m_.slot[i])[0]);
            FUZZ_CHECK(f.HScroll2.value() == (*m_.slot[i])[1]);
            FUZZ_CHECK(f.HScroll3.value() == (*m_.slot[i])[2]);
        }
        m_.bars = {f.HScroll1.value(), f.HScroll2.value(), f.HScroll3.value()};
        m_.selected = i;
    }

    void showExamples() {
        const bool runs = !m_.examples && paletteButtonsShown();
        form_->Command5.click();
        if (!runs) return;
        m_.examples = true;
        m_.swatch.fill(buttonFace);
        std::vector<std::string> lines;
        if (!folder_.failReads) {
            if (const auto bytes = folder_.bytes("colorpre"))
                lines = fuzzing::colourLinesOf(*bytes);
        }
        if (lines.size() < kExamples) lines = fuzzing::linesOf(velmo::embedded::colorpre);
        for (int i = 0; i < kExamples; ++i) parseInto(i, lines[static_cast<std::size_t>(i)]);
        m_.selected.reset();
    }

    void closeExamples() {
        const bool runs = m_.examples && paletteButtonsShown();
        form_->Command6.click();
        if (!runs) return;
        m_.examples = false;
        m_.swatch.fill(buttonFace);
        loadSaved();
    }

    void moveLight(int which) {
        if (m_.infoOpen) return;
        forms::ScrollBar* bars[] = {&form_->HScroll1, &form_->HScroll2, &form_->HScroll3};
        forms::ScrollBar& bar = *bars[which];
        const int before = bar.value();
        if (in_.below(2) == 0) {
            bar.stepBy(in_.below(2) == 0 ? -1 : 1);
        } else {
            bar.release(in_.byte());
        }
        m_.bars[static_cast<std::size_t>(which)] = bar.value();
        if (bar.value() != before) m_.selected.reset();
    }

    void moveInk() {
        if (m_.infoOpen) return;
        forms::ScrollBar* bars[] = {&form_->HScroll4, &form_->HScroll5, &form_->HScroll6};
        bars[in_.below(3)]->release(in_.below(101));  // the selection survives
    }

    void mouseOver(int i) {
        if (m_.infoOpen) return;
        form_->Label7[i].onMouseMove();
        if (!m_.examples && i <= m_.ultimo) m_.tip[i] = "Color guardado";
        if (i < kExamples && m_.examples) m_.tip[i] = "Ejemplo de color";
    }

    void information() {
        switch (in_.below(3)) {
            case 0:
                form_->Command1.click();
                m_.infoOpen = true;
                break;
            case 1:
                form_->Command2.click();
                m_.infoOpen = true;
                break;
            default:
                form_->Image3.click();
                m_.infoOpen = false;
                break;
        }
    }

    void restart() { start(); }

    // Another copy of the program, an editor or the user's file manager at work on "colora".
    void otherHands() {
        std::optional<std::string> bytes = folder_.bytes("colora");
        switch (in_.below(4)) {
            case 0:
                bytes = someFile(in_);
                break;
            case 1:
                bytes = bytes.value_or("") + writersLine(in_) + "\r\n";
                break;
            case 2: {
                std::vector<std::string> lines = fileLines();
                if (!lines.empty())
                    lines.erase(lines.begin() + in_.below(static_cast<int>(lines.size())));
                bytes = fuzzing::withCrLf(lines);
                break;
            }
            default: {
                std::vector<std::string> lines = fileLines();
                std::reverse(lines.begin(), lines.end());
                bytes = fuzzing::withCrLf(lines);
                break;
            }
        }
        if (bytes) {
            folder_.files["colora"] = *bytes;
        } else {
            folder_.files.erase("colora");
        }
        m_.file = fileLines();
        m_.marked = fileMarked();
        m_.rewritten = bytes;
    }

    void sickDisk() {
        if (in_.below(2) == 0) {
            folder_.failReads = !folder_.failReads;
        } else {
            folder_.failWrites = !folder_.failWrites;
        }
    }

    void check() const {
        const ui::Form1& f = *form_;
        const auto bytes = folder_.bytes("colora");
        if (m_.rewritten) FUZZ_CHECK(bytes == m_.rewritten);
        FUZZ_CHECK(fileLines() == m_.file);

        FUZZ_CHECK(f.palette.ultimo == m_.ultimo);
        FUZZ_CHECK(f.Command3.enabled() == m_.saveEnabled);
        FUZZ_CHECK(f.Command4.enabled() == (m_.selected && !m_.examples));
        FUZZ_CHECK(f.Command5.enabled() == !m_.examples);
        FUZZ_CHECK(f.Command6.enabled() == m_.examples);
        for (const forms::Button* b : {&f.Command3, &f.Command4, &f.Command5, &f.Command6})
            FUZZ_CHECK(b->visible() == !m_.infoOpen);
        FUZZ_CHECK(f.HScroll1.value() == m_.bars[0]);
        FUZZ_CHECK(f.HScroll2.value() == m_.bars[1]);
        FUZZ_CHECK(f.HScroll3.value() == m_.bars[2]);
        for (int i = 0; i < kSlots; ++i) {
            const forms::Label& swatch = f.Label7[static_cast<std::size_t>(i)];
            const bool selected = m_.selected == i;
            FUZZ_CHECK(swatch.border() == (selected ? forms::Border::None : forms::Border::Single));
            if (m_.swatch[i]) FUZZ_CHECK(swatch.backColour() == *m_.swatch[i]);
            FUZZ_CHECK(swatch.toolTip() == m_.tip[i]);
        }
    }

    fuzzing::Input& in_;
    testing_support::MemoryFiles folder_;
    std::unique_ptr<ui::Form1> form_;
    Model m_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input in(data, size);
    Day day(in);
    for (int steps = 0; steps < 300 && !in.empty(); ++steps) day.step();
    return 0;
}
