/*
 * Looks a level number up in a fixed list to tell whether the level has a tutorial, and builds the
 * animation's name from that number.
 */
#include "dialogs/TutorialDialogConstants.h"

#include <algorithm>
#include <array>

#include "model/levels/LevelPrototypeData.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

constexpr std::array<int, 20> kLevels{1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 21, 33, 36, 51, 55, 66, 81, 101, 121, 141};

} // namespace

std::optional<std::string> TutorialDialogConstants::getTutorialByLevelNumber(int number) {
    if (std::find(kLevels.begin(), kLevels.end(), number) == kLevels.end()) {
        return std::nullopt;
    }
    return "Tutor_" + std::to_string(number);
}

// The level's ident is first read loosely as a whole number.
bool TutorialDialogConstants::hasTutorial(const LevelPrototypeData& level) {
    return hasTutorial(loose::toInt32(loose::leadingInteger(level.ident())));
}

} // namespace tovik
