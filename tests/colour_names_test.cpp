#include <gtest/gtest.h>

#include <string>

#include "model/colour_names.h"

namespace {

using model::Rgb;
using model::Vision;

struct Row {
    const char* name;
    Rgb colour;
    const char* spanish;
};

// Colours whose name nobody doubts: the lights of the window, and the survey's mean colours of
// names that say their basic term outright ("fire engine red", "navy blue"), which are not among
// the centres the names are chosen from.
TEST(ColourName, NamesColoursOnWhichPeopleAgree) {
    const Row rows[] = {
        {"red light", {255, 0, 0}, "rojo"},
        {"green light", {0, 255, 0}, "verde"},
        {"blue light", {0, 0, 255}, "azul"},
        {"red and green", {255, 255, 0}, "amarillo"},
        {"green and blue", {0, 255, 255}, "celeste"},
        {"all three", {255, 255, 255}, "blanco"},
        {"none", {0, 0, 0}, "negro"},
        {"half of each", {128, 128, 128}, "gris"},
        {"red and half green", {255, 128, 0}, "naranja"},
        {"fire engine red", {0xfe, 0x00, 0x02}, "rojo"},
        {"scarlet", {0xbe, 0x01, 0x19}, "rojo"},
        {"blood red", {0x98, 0x00, 0x02}, "rojo oscuro"},
        {"maroon", {0x65, 0x00, 0x21}, "rojo oscuro"},
        {"pumpkin orange", {0xfb, 0x7d, 0x07}, "naranja"},
        {"burnt orange", {0xc0, 0x4e, 0x01}, "naranja oscuro"},
        {"lemon yellow", {0xfd, 0xff, 0x38}, "amarillo"},
        {"banana yellow", {0xfa, 0xfe, 0x4b}, "amarillo"},
        {"grass green", {0x3f, 0x9b, 0x0b}, "verde"},
        {"kelly green", {0x02, 0xab, 0x2e}, "verde"},
        {"mint", {0x9f, 0xfe, 0xb0}, "verde claro"},
        {"forest green", {0x06, 0x47, 0x0c}, "verde oscuro"},
        {"primary blue", {0x08, 0x04, 0xf9}, "azul"},
        {"navy blue", {0x00, 0x11, 0x46}, "azul oscuro"},
        {"sky blue", {0x75, 0xbb, 0xfd}, "celeste"},
        {"baby blue", {0xa2, 0xcf, 0xfe}, "celeste"},
        {"lavender", {0xc7, 0x9f, 0xef}, "morado claro"},
        {"eggplant", {0x38, 0x08, 0x35}, "morado oscuro"},
        {"hot pink", {0xff, 0x02, 0x8d}, "rosa"},
        {"bubblegum pink", {0xfe, 0x83, 0xcc}, "rosa"},
        {"baby pink", {0xff, 0xb7, 0xce}, "rosa claro"},
        {"chocolate brown", {0x41, 0x19, 0x00}, "marrón oscuro"},
        {"coffee", {0xa6, 0x81, 0x4c}, "marrón claro"},
        {"silver", {0xc5, 0xc9, 0xc7}, "gris claro"},
        {"charcoal", {0x34, 0x38, 0x37}, "gris oscuro"},
        {"almost black", {0x07, 0x0d, 0x0d}, "negro"},
        // A blue grey of chroma 6.6: CIEDE2000 alone puts it nearer violet than any grey.
        {"slate grey", {0x59, 0x65, 0x6d}, "gris oscuro"},
        // Between green and blue, where the basic centres alone gave grey.
        {"green and half blue, at half", {0, 128, 128}, "verde azulado"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model::colourName(row.colour), row.spanish) << row.name;
    }
}

TEST(SeenAs, SaysHowTheColourLooksInTheView) {
    struct SeenRow {
        Vision vision;
        Rgb colour;
        const char* text;
    };
    const SeenRow rows[] = {
        // Seen as 166, 145, 0.
        {Vision::protanopia, {255, 128, 0}, "con protanopía se ve como amarillo oscuro"},
        // Seen as 163, 144, 0.
        {Vision::deuteranopia, {255, 0, 0}, "con deuteranopía se ve como amarillo oscuro"},
        // Seen as 0, 247, 217.
        {Vision::tritanopia, {0, 255, 0}, "con tritanopía se ve como celeste"},
        {Vision::acromatopsia, {255, 0, 0}, "con acromatopsia se ve como gris"},
        {Vision::normal, {255, 0, 0}, ""},
    };
    for (const SeenRow& row : rows) {
        EXPECT_EQ(model::seenAs(row.vision, row.colour), row.text) << row.text;
    }
}

}  // namespace
