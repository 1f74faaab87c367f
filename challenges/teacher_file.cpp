/*
 * Reads a class's own colour list into a TeacherSet, which carries both the usable targets and
 * what is needed to explain the rest. The file is first checked as a whole: a missing one gives no
 * set, and one that can't be used gives a set with only a failure text. Otherwise each line
 * becomes a target, a count of unreadable lines or a refusal. message() and set() then work from
 * those results alone.
 */
#include "challenges/teacher_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "challenges/ink_index.h"
#include "forms/line_reader.h"
#include "palette/colour_file.h"

namespace challenges {

namespace {

constexpr const char* kName = "retos";
// Removed before the lines are read; left in place, it would stick to the first word and "tintas"
// would not be recognised.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string lowerTrimmed(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    std::string word(line);
    for (char& c : word) {
        // Only the letters A to Z are lowered, independent of the locale, which is enough for the
        // two words compared.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

// The component as a swatch shows it: held within 0..255, rounded half to even.
std::uint8_t component(double value) {
    // The caller must rule out NaN first, because clamp passes it through and converting it to an
    // integer is undefined. In the default rounding mode 2.5 gives 2, 3.5 gives 4, and 300 is held
    // at 255.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0, 255.0)));
}

std::string described(model::Rgb colour) {
    return "rojo " + std::to_string(colour.r) + ", verde " + std::to_string(colour.g) + ", azul " +
           std::to_string(colour.b);
}

std::string count(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::optional<ChallengeSet> TeacherSet::set() const {
    if (targets.empty()) return std::nullopt;
    return ChallengeSet{kTeacherSetName, experiment, targets};
}

std::string TeacherSet::message() const {
    const std::string file = "«" + std::string(kName) + "»";
    // The failure goes first because a file that could not be read also has no targets and would
    // otherwise get the next sentence.
    if (!failure.empty()) return failure;
    if (targets.empty()) {
        return file + " no tiene ningún color que se pueda usar; quedan los retos incorporados";
    }
    std::string text =
        file + ": " + count(used(), "color", "colores") + " " + std::string(withWhat(experiment));
    if (unreadable > 0) {
        text += "; " + count(unreadable, "línea no es un color", "líneas no son colores");
    }
    if (!refused.empty()) {
        text += "; " +
                count(static_cast<int>(refused.size()), "color no sale", "colores no salen") +
                " con ninguna mezcla de tintas";
    }
    return text;
}

TeacherSet parseTeacherSet(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    TeacherSet result;
    forms::LineReader reader(bytes);
    std::optional<InkIndex> index;  // about 20 ms, so only for the inks
    for (int number = 1; !reader.atEnd(); ++number) {
        const std::string line = reader.readLine();
        if (number == 1) {
            const std::string word = lowerTrimmed(line);
            // Any other first line falls through and is read as a colour, with the lights as the
            // experiment.
            if (word == "tintas" || word == "luces") {
                result.experiment = word == "tintas" ? Experiment::inks : Experiment::lights;
                if (result.experiment == Experiment::inks) index.emplace();
                continue;
            }
        }
        // Each component the line does not give stays not a number.
        const double none = std::numeric_limits<double>::quiet_NaN();
        double r = none, g = none, b = none;
        palette::leercolor(line, r, g, b);
        // One missing component is enough to skip the line, and the test has to precede the
        // conversions below.
        if (std::isnan(r) || std::isnan(g) || std::isnan(b)) {
            ++result.unreadable;
            continue;
        }
        const model::Rgb colour{component(r), component(g), component(b)};
        // The index exists only for the inks, so its presence also tells the experiment; with the
        // lights every colour is accepted. The colour is looked up after rounding, since the match
        // is exact.
        if (index && !index->reachable(colour)) {
            result.refused.push_back("La línea " + std::to_string(number) + " (" +
                                     described(colour) +
                                     ") no sale con ninguna mezcla de tintas: se ha saltado");
            continue;
        }
        result.targets.push_back(colour);
    }
    return result;
}

std::optional<TeacherSet> readTeacherSet(forms::FileSystem& files) {
    const forms::ReadResult file = files.read(kName);
    if (file.status == forms::ReadStatus::Missing) return std::nullopt;
    const bool utf16 = file.status == forms::ReadStatus::Ok && palette::inUtf16(file.bytes);
    // A truncated file is turned down whole, so a class never gets a list that silently lacks its
    // end.
    if (file.status == forms::ReadStatus::Failed || file.truncated || utf16) {
        TeacherSet unread;
        // The first cause that applies gives the reason: a failed read, then the size, then the
        // encoding, which is only examined when the read went well.
        const std::string reason = file.status == forms::ReadStatus::Failed ? file.reason
                                   : file.truncated ? std::string("el archivo es demasiado grande")
                                                    : std::string(palette::kInUtf16);
        unread.failure = "no se puede leer «" + std::string(kName) + "»: " + reason +
                         "; quedan los retos incorporados";
        return unread;
    }
    return parseTeacherSet(file.bytes);
}

}  // namespace challenges
