/*
 * Sets up a booster's button from its layout: reads the ident, gathers the views of the state
 * looks, hides foreign icons and ties the counter to the booster's amount. `setState()` then
 * switches between the gathered views.
 */
#include "shell/frame/BoosterButton.h"

#include <array>
#include <regex>

#include "platform/core/Loose.h"
#include "ui/neighbours/LayoutElementTypes.h"
#include "ui/view/UITextField.h"

namespace tovik {
namespace {

constexpr std::array<const char*, 3> kStates{BoosterButton::AVALIABLE, BoosterButton::NOT_ENOUGH,
                                             BoosterButton::LOCKED};

} // namespace

void BoosterButton::construct() {
    // Without a config the ident stays "0".
    if (config_) {
        const Value id = config_->properties.safeRead("perkId", Value("0"));
        boosterId_ = loose::toText(id);
    }
    UIButton::construct();
    for (const char* name : kStates) {
        auto views = childrenByName(name);
        if (!views.empty()) {
            states_[name] = std::move(views);
        }
    }
    // Of the icons named after a booster only this button's own stays; the ident is digits, safe in a pattern.
    const std::regex own("^[0-9A-Za-z_]*$");
    if (std::regex_match(boosterId_, own)) {
        // The lookahead spares this button's icon: ident "11" passes over "perkIcon11" and hides
        // "perkIcon12".
        for (UIComponent* icon : childrenByReg("perkIcon(?!" + boosterId_ + ")")) {
            icon->setVisible(false);
        }
    }
    for (UIComponent* field : childrenByName("counterTf")) {
        if (auto* counter = dynamic_cast<UITextField*>(field)) {
            counter->setTextVariable(std::string(ui_variables::TEXTVAR_PERK_AMOUNT_PREFIX) + boosterId_);
        }
    }
    // Must follow the gathering above, since `setState()` touches only views already in `states_`.
    setState(AVALIABLE);
}

void BoosterButton::setState(const std::string& state) {
    state_ = state;
    for (const auto& [name, views] : states_) {
        for (UIComponent* view : views) {
            view->setVisible(name == state);
        }
    }
    // NOT_ENOUGH stays enabled, so the button can still be pressed with an empty stock.
    setIsEnabled(state != LOCKED);
}

} // namespace tovik
