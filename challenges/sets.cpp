#include "challenges/sets.h"

#include <cstdint>

#include "model/mixture.h"

namespace challenges {

namespace {

model::Rgb mixture(std::int16_t c, std::int16_t y, std::int16_t m) {
    return model::Rgb::fromWord(model::mezcla(c, y, m));
}

}  // namespace

std::vector<ChallengeSet> builtInSets() {
    return {
        {"Primarios y secundarios de la luz",
         Experiment::lights,
         {{255, 0, 0},      // red
          {0, 255, 0},      // green
          {0, 0, 255},      // blue
          {255, 255, 0},    // yellow: red and green
          {0, 255, 255},    // cyan: green and blue
          {255, 0, 255},    // magenta: red and blue
          {255, 255, 255},  // white: all three
          {128, 0, 0},      // the primaries at half
          {0, 128, 0},
          {0, 0, 128}}},
        {"Grises y terciarios de la luz",
         Experiment::lights,
         {{192, 192, 192},  // greys: the three lights alike
          {128, 128, 128},
          {64, 64, 64},
          {0, 0, 0},      // black: no light at all
          {255, 128, 0},  // a primary and half of the next: orange
          {128, 255, 0},
          {0, 255, 128},
          {0, 128, 255},
          {128, 0, 255},
          {255, 0, 128}}},
        {"Primarios y secundarios de las tintas",
         Experiment::inks,
         {mixture(100, 0, 0),   // cyan
          mixture(0, 100, 0),   // yellow
          mixture(0, 0, 100),   // magenta
          mixture(50, 50, 0),   // cyan and yellow: green
          mixture(0, 50, 50),   // yellow and magenta: red
          mixture(50, 0, 50),   // cyan and magenta: blue
          mixture(50, 50, 50),  // all three: the mixture's dark grey
          mixture(100, 50, 0),  // an ink and half of the next
          mixture(0, 100, 50), mixture(50, 0, 100)}},
        {"Cualquier color",
         Experiment::lights,
         {{139, 69, 19},    // brown
          {255, 182, 193},  // light pink
          {128, 128, 0},    // olive
          {0, 128, 128},    // teal
          {75, 0, 130},     // indigo
          {255, 215, 0},    // gold
          {70, 130, 180},   // steel blue
          {240, 230, 140},  // khaki
          {220, 20, 60},    // crimson
          {46, 139, 87}}},  // sea green
    };
}

}  // namespace challenges
