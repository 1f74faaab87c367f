/*
 * Checks which single bar the hint picks, and in which direction, for a target colour and the
 * current bars. The tables feed a target and three bar values to the hint, turn the result into
 * Spanish text and compare that text, so a wrong bar and a wrong direction both show up as a wrong
 * phrase. Ink targets are mixed by the model itself, which keeps them reachable by the ink bars. A
 * last table builds hints by hand to test the wording apart from the search.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "challenges/hint.h"
#include "model/mixture.h"

namespace {

using challenges::Bars;
using challenges::Experiment;
using challenges::Hint;
using Kind = challenges::Hint::Kind;

// Takes the amounts as cyan, yellow, magenta, the same order as the ink bars, so a target and its
// bars can be written with the same three numbers. The model works on 16-bit integers and returns
// a packed colour word, which is unpacked here.
model::Rgb mixture(int c, int y, int m) {
    return model::Rgb::fromWord(model::mezcla(
        static_cast<std::int16_t>(c), static_cast<std::int16_t>(y), static_cast<std::int16_t>(m)));
}

TEST(Hint, NamesTheBarWhoseChangeBringsTheColourNearestAlone) {
    struct Row {
        const char* name;
        Experiment experiment;
        model::Rgb target;
        Bars bars;
        const char* text;
    };
    // Light bars run red, green, blue and ink bars cyan, yellow, magenta. Orange {255, 128, 0}
    // from red {255, 0, 0} differs in the second value alone, hence more green.
    const Row rows[] = {
        {"red from darkness", Experiment::lights, {255, 0, 0}, {0, 0, 0}, "más rojo"},
        // Of magenta, cyan and yellow, the one left without green is darkest (L* 60, 91, 97).
        {"black from white", Experiment::lights, {0, 0, 0}, {255, 255, 255}, "menos verde"},
        {"orange from red", Experiment::lights, {255, 128, 0}, {255, 0, 0}, "más verde"},
        {"orange from yellow", Experiment::lights, {255, 128, 0}, {255, 255, 0}, "menos verde"},
        {"blue from green", Experiment::lights, {0, 0, 255}, {0, 255, 0}, "menos verde"},
        {"green from an empty bucket",
         Experiment::inks,
         mixture(50, 50, 0),
         {0, 0, 0},
         "más tinta amarilla"},
        {"green from cyan",
         Experiment::inks,
         mixture(50, 50, 0),
         {100, 0, 0},
         "más tinta amarilla"},
        {"green from the grey of all three",
         Experiment::inks,
         mixture(50, 50, 0),
         {100, 100, 100},
         "menos tinta magenta"},
        {"orange red from yellow",
         Experiment::inks,
         mixture(0, 100, 50),
         {0, 100, 0},
         "más tinta magenta"},
        {"cyan from too much yellow",
         Experiment::inks,
         mixture(100, 0, 0),
         {100, 60, 0},
         "menos tinta amarilla"},
    };
    for (const Row& row : rows) {
        const Hint hint = challenges::hint(row.experiment, row.target, row.bars);
        EXPECT_EQ(challenges::hintText(row.experiment, hint), row.text) << row.name;
    }
}

// Both calls start from bars that already give the target, so no move can bring the colour nearer
// and the hint must equal a default-constructed one. The text for it is still a full sentence, not
// an empty string.
TEST(Hint, NamesNoBarWhereNoneAloneHelps) {
    const Hint none{};
    EXPECT_EQ(challenges::hint(Experiment::lights, {128, 64, 0}, {128, 64, 0}), none);
    EXPECT_EQ(challenges::hint(Experiment::inks, mixture(30, 60, 90), {30, 60, 90}), none);
    EXPECT_EQ(challenges::hintText(Experiment::inks, none),
              "Ninguna barra sola lo acerca más: prueba a mover dos");
}

TEST(Hint, SaysEachBarsWords) {
    struct Row {
        Experiment experiment;
        int bar;
        const char* more;
        const char* less;
    };
    // The bar index chooses the noun and the experiment chooses the set of nouns: index 1 is green
    // for lights but yellow for inks.
    const Row rows[] = {
        {Experiment::lights, 0, "más rojo", "menos rojo"},
        {Experiment::lights, 1, "más verde", "menos verde"},
        {Experiment::lights, 2, "más azul", "menos azul"},
        {Experiment::inks, 0, "más tinta cian", "menos tinta cian"},
        {Experiment::inks, 1, "más tinta amarilla", "menos tinta amarilla"},
        {Experiment::inks, 2, "más tinta magenta", "menos tinta magenta"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(challenges::hintText(row.experiment, {Kind::more, row.bar}), row.more);
        EXPECT_EQ(challenges::hintText(row.experiment, {Kind::less, row.bar}), row.less);
    }
}

}  // namespace
