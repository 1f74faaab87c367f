#include "challenges/ink_index.h"

#include "model/mixture.h"

namespace challenges {

namespace {

// A power of two above the 165 017 colours, so that probes stay short (filled to 63 %).
constexpr int kSlotBits = 18;

}  // namespace

std::size_t InkIndex::slot(std::uint32_t word) const {
    // Fibonacci hashing spreads the words' neighbouring values over the whole table.
    return static_cast<std::size_t>((word * 2654435761u) >> (32 - kSlotBits));
}

InkIndex::InkIndex() : slots_(std::size_t{1} << kSlotBits, 0) {
    const std::size_t mask = slots_.size() - 1;
    // In the order of preference, so the first amounts stored for a colour are the ones kept.
    for (int total = 0; total <= 300; ++total) {
        for (int c = 0; c <= 100 && c <= total; ++c) {
            for (int y = 0; y <= 100 && c + y <= total; ++y) {
                const int m = total - c - y;
                if (m > 100) continue;
                const std::uint32_t word =
                    model::mezcla(static_cast<std::int16_t>(c), static_cast<std::int16_t>(y),
                                  static_cast<std::int16_t>(m));
                const std::uint64_t key = std::uint64_t{word} + 1;
                std::size_t i = slot(word);
                while (slots_[i] != 0 && slots_[i] >> 32 != key) i = (i + 1) & mask;
                if (slots_[i] == 0) {
                    slots_[i] = key << 32 | std::uint64_t(c) << 16 | std::uint64_t(y) << 8 |
                                std::uint64_t(m);
                }
            }
        }
    }
}

std::optional<Bars> InkIndex::amounts(model::Rgb colour) const {
    const std::uint32_t word = colour.word();
    const std::uint64_t key = std::uint64_t{word} + 1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slot(word); slots_[i] != 0; i = (i + 1) & mask) {
        if (slots_[i] >> 32 == key) {
            const std::uint64_t amounts = slots_[i];
            return Bars{static_cast<int>(amounts >> 16 & 0xFF),
                        static_cast<int>(amounts >> 8 & 0xFF), static_cast<int>(amounts & 0xFF)};
        }
    }
    return std::nullopt;
}

}  // namespace challenges
