#pragma once

#include <optional>
#include <string>

namespace tovik {

class LevelPrototypeData;

/// The levels that teach something new, and the animation of each in the tutorial bundle.
class TutorialDialogConstants {
public:
    /// The animation registry's key of the tutorial bundle.
    static constexpr const char* ANIM_KEY = "tutorial";

    TutorialDialogConstants() = delete;

    /// "Tutor_<n>" for a level that has a tutorial, else none.
    [[nodiscard]] static std::optional<std::string> getTutorialByLevelNumber(int number);
    [[nodiscard]] static bool hasTutorial(const LevelPrototypeData& level);
    [[nodiscard]] static bool hasTutorial(int number) { return getTutorialByLevelNumber(number).has_value(); }
};

} // namespace tovik
