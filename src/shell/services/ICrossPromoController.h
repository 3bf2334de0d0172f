#pragma once

#include <string>

namespace tovik {

/// Decides whether a banner for another game opens after a level: the level controller asks with the trigger of
/// the moment, "level_end" after each level whose result was saved, then "lives_end" when no life is left.
class ICrossPromoController {
public:
    static constexpr const char* TYPE_1 = "level_end";
    static constexpr const char* TYPE_2 = "lives_end";

    virtual ~ICrossPromoController() = default;
    virtual void tryShowCrossPromo(const std::string& type) = 0;

    /// The game's controller, set by the launcher once it exists; none while there is none. Not owned.
    [[nodiscard]] static ICrossPromoController* current() { return current_; }
    static void setCurrent(ICrossPromoController* controller) { current_ = controller; }

private:
    inline static ICrossPromoController* current_ = nullptr;
};

} // namespace tovik
