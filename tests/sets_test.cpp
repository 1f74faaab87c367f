/*
 * Checks the built-in challenge sets as data: their names, order and size, whether the ink targets
 * can be mixed, and whether neighbouring targets lie far enough apart. A set that is added,
 * renamed or moved has to be matched in the expected table.
 */
#include <gtest/gtest.h>

#include <string>

#include "challenges/ink_index.h"
#include "challenges/sets.h"
#include "model/ciede2000.h"

namespace {

using challenges::Experiment;

TEST(BuiltInSets, ComeInTheClasssOrderTenEach) {
    const struct {
        const char* name;
        Experiment experiment;
    } expected[] = {
        {"Primarios y secundarios de la luz", Experiment::lights},
        {"Grises y terciarios de la luz", Experiment::lights},
        {"Primarios y secundarios de las tintas", Experiment::inks},
        {"Cualquier color", Experiment::lights},
    };
    const auto sets = challenges::builtInSets();
    // Asserted, because the loop indexes expected by the position in sets and would read past its
    // end if there were more sets than rows.
    ASSERT_EQ(sets.size(), std::size(expected));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].name, expected[i].name);
        EXPECT_EQ(sets[i].experiment, expected[i].experiment) << sets[i].name;
        EXPECT_EQ(sets[i].targets.size(), 10u) << sets[i].name;
    }
}

TEST(BuiltInSets, AskOnlyForColoursTheirExperimentGives) {
    const challenges::InkIndex index;
    for (const auto& set : challenges::builtInSets()) {
        if (set.experiment != Experiment::inks) continue;  // the lights give any colour
        for (const model::Rgb target : set.targets) {
            EXPECT_TRUE(index.reachable(target)) << set.name << ": " << int{target.r} << ' '
                                                 << int{target.g} << ' ' << int{target.b};
        }
    }
}

// "Siguiente" keeps the bars, so a challenge must never be reached by the answer to the one
// before it, nor two sets begin alike.
TEST(BuiltInSets, NeverStartAChallengeAlreadyReached) {
    for (const auto& set : challenges::builtInSets()) {
        // Starts at 1, as the first target has none before it. Only neighbours are compared, so a
        // colour may come back later in a set; a difference of exactly 2.0 fails.
        for (std::size_t i = 1; i < set.targets.size(); ++i) {
            EXPECT_GT(model::colourDifference(set.targets[i - 1], set.targets[i]), 2.0)
                << set.name << ", challenge " << i + 1;
        }
    }
}

}  // namespace
