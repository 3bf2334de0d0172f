/*
 * Builds a button from its layout data out of a touch area that takes the input and state views
 * that only show. The touch area reports state changes, which switch the view and play a sound,
 * and presses, which go out as an event. The configuration has to be set before preConstruct() for
 * a touch area to be made, and before construct() in any case. Whether the button is enabled is
 * kept in the touch area.
 */
#include "ui/view/UIButton.h"

#include <cmath>

#include "ui/managers/UIManager.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UITextField.h"

namespace tovik {

void UIButton::setConfig(const Value& description) {
    // Has to be a UIButtonData: configButton() casts to that type without a check.
    config_ = std::make_unique<UIButtonData>(description);
}

void UIButton::preConstruct() {
    if (!config_) {
        return;
    }
    touch_ = make<UIStateButton>();
    const double w = config_->getWidth(nullptr), h = config_->getHeight(nullptr);
    // A NaN size is not applied, so the touch area keeps its own.
    if (!std::isnan(w)) {
        touch_->setWidth(static_cast<float>(w * MOBILE_TOUCH_ZONE_MULTY));
    }
    if (!std::isnan(h)) {
        touch_->setHeight(static_cast<float>(h * MOBILE_TOUCH_ZONE_MULTY));
    }
    touch_->setAlpha(0);
    touch_->setUseHandCursor(true);
    touch_->setStateChangeHandler([this](UIButtonState state) { stateChanged(state); });
    touch_->setPressHandler([this] { pressed(); });
    // A scaled area is centred to spread the surplus evenly: a width of 100 at 1.5 becomes 150,
    // reaching 25 past each side.
    if (MOBILE_TOUCH_ZONE_MULTY != 1) {
        LayoutData centred;
        centred.horizontalCenter = 0;
        centred.verticalCenter = 0;
        touch_->setLayoutData(centred);
    }
    // Index 0 puts the area beneath the state views; construct() makes those untouchable so that
    // they don't take its input.
    addChildAt(touch_, 0);
}

void UIButton::construct() {
    const UIButtonData& data = configButton();
    const auto build = [&](const std::optional<std::string>& key, const Value& item) -> std::shared_ptr<UIComponent> {
        return key ? createChild(*key, item) : nullptr;
    };
    auto up = build(data.viewUpKey, data.viewUpContent);
    views_[0] = up;
    // The fallback to the up view depends on the key alone. A key that is given but yields no view
    // leaves that state empty.
    views_[1] = data.viewOverKey ? build(data.viewOverKey, data.viewOverContent) : up;
    views_[2] = data.viewPressedKey ? build(data.viewPressedKey, data.viewPressedContent) : up;
    views_[3] = data.viewDisabledKey ? build(data.viewDisabledKey, data.viewDisabledContent) : up;
    for (const auto& view : views_) {
        if (view) {
            addChild(view);
            view->setTouchable(false);
        }
    }
    if (data.text && !data.text->empty()) {
        // Runs after the state views are added, because the search covers only what is already
        // inside the button. Each label found gets the text, so all states read the same.
        for (UIComponent* field : childrenByName(LABEL_IDENT)) {
            if (auto* text = dynamic_cast<UITextField*>(field)) {
                text->setText(*data.text);
            }
        }
    }
    show(UIButtonState::Idle);
    // preConstruct() set the alpha to 0; without icons the touch area itself becomes visible.
    if (!data.hasIcons && touch_) {
        touch_->setAlpha(1);
    }
    setUIPosition();
}

void UIButton::show(UIButtonState state) {
    // Hides everything before showing one, since states may share a view: hiding the others
    // afterwards could hide the chosen one too.
    for (const auto& view : views_) {
        if (view) {
            view->setVisible(false);
        }
    }
    if (const auto& chosen = views_[static_cast<int>(state)]) {
        chosen->setVisible(true);
    }
}

void UIButton::stateChanged(UIButtonState state) {
    show(state);
    if (!config_) {
        return;
    }
    const UIButtonData& data = configButton();
    // The order must match the UIButtonState values, which also index views_: up, over, pressed,
    // disabled.
    const std::optional<std::string>* sounds[] = {&data.soundUpKey, &data.soundOverKey, &data.soundPressedKey,
                                                  &data.soundDisabledKey};
    const auto& key = *sounds[static_cast<int>(state)];
    if (key && !key->empty()) {
        if (ISoundManager* sound = UIManager::inst().sound()) {
            sound->playByKey(*key);
        }
    }
}

void UIButton::pressed() {
    // The event lives on the stack, so listeners must not keep a reference to it after the
    // dispatch.
    UIButtonEvent event(UIButtonEvent::UI_BUTTON_PRESSED, true, Value(configButton().action), ident());
    dispatchEvent(event);
}

bool UIButton::isEnabled() const {
    return touch_ ? touch_->isEnabled() : UIComponent::isEnabled();
}

void UIButton::setIsEnabled(bool enabled) {
    // Without a touch area there is nowhere to keep the flag, and the call has no effect.
    if (touch_) {
        touch_->setEnabled(enabled);
    }
}

void UIButton::setWidth(float width) {
    if (touch_) {
        // Only the touch area is scaled: a width of 80 at 1.5 gives it 120, while the state views
        // and the button itself get 80.
        touch_->setWidth(width * MOBILE_TOUCH_ZONE_MULTY);
    }
    for (const auto& view : views_) {
        if (view) {
            view->setWidth(width);
        }
    }
    UIComponent::setWidth(width);
}

void UIButton::setHeight(float height) {
    if (touch_) {
        touch_->setHeight(height * MOBILE_TOUCH_ZONE_MULTY);
    }
    for (const auto& view : views_) {
        if (view) {
            view->setHeight(height);
        }
    }
    UIComponent::setHeight(height);
}

void UIButton::dispose() {
    // The touch area's handlers hold a bare `this`, so it is removed and released before the base
    // class is disposed of.
    if (touch_) {
        removeChild(touch_.get(), true);
        touch_.reset();
    }
    views_ = {};
    UIComponent::dispose();
}

} // namespace tovik
