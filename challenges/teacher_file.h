#pragma once

// A teacher's own challenges: the file "retos" in the working folder, colour lines as "colora"
// holds them (so saving colours and renaming the file makes one), with an optional first line
// "tintas" or "luces" that chooses the experiment; the lights when it is missing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/sets.h"
#include "forms/file_system.h"

namespace challenges {

struct TeacherSet {
    Experiment experiment = Experiment::lights;
    std::vector<model::Rgb> targets;   // in the file's order
    int unreadable = 0;                // lines that are not colours, skipped as the palette would
    std::vector<std::string> refused;  // one line for each ink colour no amounts give
    std::string failure;               // the file exists and could not be read

    int used() const { return static_cast<int>(targets.size()); }
    // The challenges, when the file gives any.
    std::optional<ChallengeSet> set() const;
    // What the panel says about the file, one line: "«retos»: 8 colores con las tintas; 2 líneas
    // no son colores", or why it gave no challenge.
    std::string message() const;
};

// The file's lines. A line is a colour when the palette's reading of colour lines finds all
// three components in it; its values are held within 0..255 and rounded as the swatches' are.
// Lines that are not colours, empty ones included, are skipped; a first line that says "tintas"
// or "luces" (in any case, blanks around it) is no colour either but chooses the experiment. With
// the inks, a colour that no whole amounts give is refused: the lights would be needed to make
// it.
TeacherSet parseTeacherSet(std::string_view bytes);

// Reads "retos"; nothing when there is no such file.
std::optional<TeacherSet> readTeacherSet(forms::FileSystem& files);

}  // namespace challenges
