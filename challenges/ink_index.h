#pragma once

// Which colours the program's own ink mixture gives from whole amounts, and with which amounts.

#include <cstdint>
#include <optional>
#include <vector>

#include "challenges/bars.h"
#include "model/srgb.h"

namespace challenges {

// All 101^3 mixtures of the ink bars give 165 017 colours. Built once, in about 40 ms on these
// machines (25 of them the mixtures themselves), then asked in constant time, 30 million colours
// a second; it holds 2 MiB.
class InkIndex final {
public:
    InkIndex();

    bool reachable(model::Rgb colour) const { return amounts(colour).has_value(); }

    // Amounts of cyan, yellow and magenta that give the colour: of all that do, those with the
    // least ink in all, and among them the least cyan, then the least yellow.
    std::optional<Bars> amounts(model::Rgb colour) const;

private:
    std::size_t slot(std::uint32_t word) const;

    // Open addressing: (word + 1) << 32 | c << 16 | y << 8 | m, or 0 for an empty slot.
    std::vector<std::uint64_t> slots_;
};

}  // namespace challenges
