#pragma once

// Sets of challenges: the colours to get, in order, and the experiment to get them with.

#include <string>
#include <vector>

#include "challenges/bars.h"
#include "model/srgb.h"

namespace challenges {

struct ChallengeSet {
    std::string name;
    Experiment experiment = Experiment::lights;
    std::vector<model::Rgb> targets;
};

// The name of the set a teacher's file gives. The names of the sets are drawn in bold, whose face
// the page cuts to the texts of this file and of sets.cpp.
inline constexpr const char* kTeacherSetName = "Retos de la clase";

// The sets built into the program, in the order a class does them, ten challenges each, always
// the same: the primaries and secondaries of light; greys and the tertiaries of light; the inks'
// own primaries and secondaries; any colour, with the lights. Every ink target is a mixture of
// whole amounts.
std::vector<ChallengeSet> builtInSets();

}  // namespace challenges
