#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/view/UIButton.h"

namespace tovik {

/// The button of one booster kind in the level frame (and in the start-level dialog): one of three state looks over
/// the booster's own icon, and a counter that follows the player's stock. The layouts give it "perkId", the booster
/// ident ("11" penguin, "12" toad, "13" crab).
class BoosterButton final : public UIButton {
public:
    static constexpr const char* AVALIABLE = "avaliable";
    static constexpr const char* NOT_ENOUGH = "notenough";
    static constexpr const char* LOCKED = "locked";
    static constexpr const char* ZERO_BOOSTERS_ICON_TEXT = "+";

    explicit BoosterButton(Value description) : UIButton(std::move(description)) {}

    [[nodiscard]] const std::string& boosterId() const { return boosterId_; }
    [[nodiscard]] const std::string& state() const { return state_; }
    /// Shows that state's views only; a locked button is disabled and sends no action.
    void setState(const std::string& state);

protected:
    void construct() override;

private:
    std::string boosterId_ = "0";
    std::string state_;
    std::map<std::string, std::vector<UIComponent*>> states_;
};

} // namespace tovik
