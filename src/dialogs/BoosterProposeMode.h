#pragma once

#include <string>

namespace tovik::BoosterProposeMode {

/// The pack with one more booster.
inline constexpr const char* EXTENDED_PACK = "free";
/// The pack with one life.
inline constexpr const char* LIFE = "life";
/// The pack with extra shots.
inline constexpr const char* BUBBLES = "bubbles";
/// No offer: the booster's button is only highlighted.
inline constexpr const char* HIGHLIGHT = "highlight";

/// The offer that an attempt at a level earns: the attempts 2, 4 and 6 get "free", "life" and "bubbles", and from
/// the 7th on the same three come at the 3rd, 6th and 9th of every nine attempts (9, 12, 15, then 18 ...); any
/// other attempt only highlights.
[[nodiscard]] std::string getMode(int attempt);

/// The analytics name of an offer, such as "ToadLife"; throws std::invalid_argument "Unknown booster or mode" for
/// a booster other than "11", "12", "13" or a mode outside the three offers.
[[nodiscard]] std::string getStatisticId(const std::string& boosterId, const std::string& mode);

} // namespace tovik::BoosterProposeMode
