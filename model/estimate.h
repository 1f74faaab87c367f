#pragma once

// The ink amounts proposed for a colour of light, when a palette swatch is clicked.

#include <cstdint>

namespace model {

// Which rule gave the amounts: the estimate, or one of the two fixed answers for greys.
enum class regla { estimacion, gris, negro };

struct tintas {
    std::int16_t cian;
    std::int16_t amarillo;
    std::int16_t magenta;
    // Qualified: an unqualified type name would change meaning once the member is declared.
    model::regla regla;

    bool operator==(const tintas&) const = default;
};

// Amounts of cyan, yellow and magenta, each 0..100, for the light values r, g and b (0..255).
// Black gets every ink at 100 and every other grey none; other colours are estimated from the
// share of each light. Amounts are kept within 0..100 for any input.
tintas estimartintas(double r, double g, double b);

}  // namespace model
