#pragma once

// The numbers of the ink experiment: each ink's share, the colour of the mixture and the fill
// heights. Amounts are 0..100 each; results for other amounts are not defined.

#include <cstdint>
#include <string>

namespace model {

// The share of one ink in percent, as label text with the given decimal separator (the user's,
// which the binding looks up). v is the amount of that ink and total the sum of all three amounts.
std::string cuota(std::int16_t v, std::int16_t total, char separator);

// The colour word of the mixture: red + 256 * green + 65536 * blue.
std::uint32_t mezcla(std::int16_t c, std::int16_t y, std::int16_t m);

// The height in twips to which the mixing bucket fills, 0..1000.
float nivel(std::int16_t c, std::int16_t y, std::int16_t m);

// The height in twips to which an ink's tube fills, 0..1000.
std::int16_t alturaTubo(std::int16_t amount);

}  // namespace model
