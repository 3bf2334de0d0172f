/*
 * Picks the offer for an attempt by fixed arithmetic and names an offer for analytics from a
 * constant table; neither function keeps state.
 */
#include "dialogs/BoosterProposeMode.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace tovik::BoosterProposeMode {
namespace {

struct Names {
    std::string_view booster;
    std::string_view free, bubbles, life;
};
constexpr std::array<Names, 3> kNames{{
    {"11", "Pinguins", "PinguinBubbles", "PinguinLife"},
    {"12", "Toads", "ToadBubbles", "ToadLife"},
    {"13", "Crabs", "CrabBubbles", "CrabLife"},
}};

} // namespace

std::string getMode(int attempt) {
    // The first offers come early; from the 7th attempt on they repeat every nine.
    const int step = attempt < 7 ? attempt : 1 + (attempt - 7) % 9;
    // The spacing between offers. Attempts 9, 12 and 15 give the steps 3, 6 and 9, and 16 starts
    // again at step 1. Attempt 0 or a negative one matches no offer and only highlights.
    const int free = attempt < 7 ? 2 : 3;
    if (step == free) {
        return EXTENDED_PACK;
    }
    if (step == free * 2) {
        return LIFE;
    }
    if (step == free * 3) {
        return BUBBLES;
    }
    return HIGHLIGHT;
}

std::string getStatisticId(const std::string& boosterId, const std::string& mode) {
    for (const Names& names : kNames) {
        if (names.booster != boosterId) {
            continue;
        }
        if (mode == EXTENDED_PACK) {
            return std::string(names.free);
        }
        if (mode == BUBBLES) {
            return std::string(names.bubbles);
        }
        if (mode == LIFE) {
            return std::string(names.life);
        }
    }
    // A known booster with another mode, HIGHLIGHT included, ends here too, as no second row
    // carries its ident.
    throw std::invalid_argument("Unknown booster or mode");
}

} // namespace tovik::BoosterProposeMode
