/*
 * Plays challenge sessions through their calls: moved() feeds in the bars, next() and finish() go
 * on or end, and summary() gives the result lines. Moves are counted per challenge and stop
 * counting once it is reached. After the end, further moves and next() leave the result as it is.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "challenges/session.h"
#include "model/mixture.h"

namespace {

using challenges::Bars;
using challenges::ChallengeSet;
using challenges::Experiment;
using challenges::Session;
using model::Closeness;

ChallengeSet threeLights() {
    return {"prueba", Experiment::lights, {{255, 0, 0}, {0, 0, 255}, {255, 255, 255}}};
}

TEST(Session, TellsTheChallengeOnAndHowNearTheBarsAre) {
    Session session(threeLights(), {0, 0, 0});
    EXPECT_EQ(session.heading(), "Reto 1 de 3");
    EXPECT_EQ(session.task(), "Consigue este color con las luces");
    EXPECT_EQ(session.target(), (model::Rgb{255, 0, 0}));
    EXPECT_EQ(session.distance().closeness, Closeness::veryFar);
    EXPECT_EQ(session.hintText(), "más rojo");

    // Reached needs no exact match: a red of 250 against the target's 255 is near enough.
    session.moved({250, 0, 0});
    EXPECT_EQ(session.distance().closeness, Closeness::reached) << session.distance().tenths;
    EXPECT_TRUE(session.reached());
    EXPECT_EQ(session.hintText(), "") << "no hint once it is reached";
}

TEST(Session, CountsTheMovesUntilEachChallengeIsReached) {
    Session session(threeLights(), {0, 0, 0});
    session.moved({100, 0, 0});
    session.moved({100, 0, 0});  // a move that changes nothing is none
    session.moved({200, 0, 0});
    session.moved({255, 0, 0});  // reached with the third
    session.moved({255, 9, 0});  // after that, moves no longer count
    ASSERT_TRUE(session.next());
    EXPECT_EQ(session.heading(), "Reto 2 de 3");
    // Blue is asked for, but red still stands at 255, so this is one move and no success. next()
    // goes on all the same and the challenge is recorded as not reached.
    session.moved({255, 9, 255});
    ASSERT_TRUE(session.next());  // given up after one move
    session.moved({255, 255, 255});
    EXPECT_FALSE(session.next()) << "the last challenge ends the session";
    EXPECT_TRUE(session.finished());
    // The session is over by now, so this move must not add to the third challenge's count of 1.
    session.moved({0, 0, 0});

    const std::vector<std::string> expected = {
        "Reto 1: conseguido en 3 movimientos",
        "Reto 2: no conseguido (1 movimiento)",
        "Reto 3: conseguido en 1 movimiento",
        "Conseguidos: 2 de 3",
    };
    EXPECT_EQ(session.summary(), expected);
    EXPECT_EQ(session.reachedCount(), 2);
}

TEST(Session, ReachesAChallengeTheBarsAlreadyGiveWithNoMove) {
    Session session(threeLights(), {255, 0, 0});
    EXPECT_TRUE(session.reached());
    // Ending during the first challenge keeps its success at 0 moves. The two not yet come to are
    // listed as not started, and still count in the total of 3.
    session.finish();
    const std::vector<std::string> expected = {
        "Reto 1: conseguido en 0 movimientos",
        "Reto 2: no empezado",
        "Reto 3: no empezado",
        "Conseguidos: 1 de 3",
    };
    EXPECT_EQ(session.summary(), expected);
    EXPECT_FALSE(session.next()) << "nothing goes on after Terminar";
}

TEST(Session, MeasuresTheInksByTheBucketsColour) {
    // The target is itself a mix, equal parts of the first two inks, so the bars can surely give
    // it.
    const model::Rgb green = model::Rgb::fromWord(model::mezcla(50, 50, 0));
    Session session({"tintas", Experiment::inks, {green}}, {0, 0, 0});
    EXPECT_EQ(session.task(), "Consigue este color con las tintas");
    EXPECT_EQ(session.colour(), (model::Rgb{0, 0, 0})) << "an empty bucket shows black";
    // Cyan alone lacks the target's other half, so the hint names yellow.
    session.moved({100, 0, 0});
    EXPECT_EQ(session.colour(), (model::Rgb{0, 255, 255}));
    EXPECT_EQ(session.hintText(), "más tinta amarilla");
    session.moved({100, 100, 0});
    EXPECT_TRUE(session.reached()) << "the same proportions give the same colour";
    EXPECT_EQ(session.summary().front(), "Reto 1: conseguido en 2 movimientos");
}

TEST(Session, WithoutChallengesIsOverAtOnce) {
    Session session({"vacío", Experiment::lights, {}}, {1, 2, 3});
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.count(), 0);
    // With no challenge to apply to, moved() and next() must do nothing, and the summary is left
    // with its total line alone.
    session.moved({4, 5, 6});
    EXPECT_FALSE(session.next());
    EXPECT_EQ(session.summary(), std::vector<std::string>{"Conseguidos: 0 de 0"});
}

}  // namespace
