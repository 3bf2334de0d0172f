/*
 * Sorts kind strings into groups by scanning short fixed lists, and maps the six colours to RGB.
 * The tests are independent, so one kind can pass two of them, as "morph" is both special and an
 * obstacle.
 */
#include "field/BubbleData.h"

#include <array>

namespace tovik {

namespace {
// Indexed by the type's digit, so the order matters: "3" gives 0xFFFD67.
constexpr std::array<std::uint32_t, 6> kColours = {0xFF4949, 0x61D1FF, 0x00FF00, 0xFFFD67, 0xFF5AFF, 0xFFA800};
constexpr std::array<std::string_view, 5> kSpecial = {"game_over", "morph", "cloud", "hive", "bumblebee"};
constexpr std::array<std::string_view, 9> kObstacles = {"bumblebee", "cactus",    "cloud", "flower", "game_over",
                                                        "hive",      "honeycomb", "morph", "present"};
constexpr std::array<std::string_view, 3> kPerks = {"penguin", "toad", "crab"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view type) {
    for (auto entry : list) {
        if (entry == type) {
            return true;
        }
    }
    return false;
}
} // namespace

bool BubbleData::isSimpleType(std::string_view type) {
    return type.size() == 1 && type[0] >= '0' && type[0] <= '5';
}

bool BubbleData::isSpecial() const {
    return listed(kSpecial, type_);
}

std::uint32_t BubbleData::getColorByType(std::string_view type) {
    // The test comes first because it limits the index to 0 to 5; "toad" gets white.
    return isSimpleType(type) ? kColours[static_cast<std::size_t>(type[0] - '0')] : 0xFFFFFF;
}

bool BubbleData::isPerk(std::string_view type) {
    return listed(kPerks, type);
}

bool BubbleData::isObstacle(std::string_view type) {
    return listed(kObstacles, type);
}

} // namespace tovik
