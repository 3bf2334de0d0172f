#pragma once

#include <array>
#include <memory>

#include "ui/data/UIButtonData.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIStateButton.h"

namespace tovik {

/// A layout button: an invisible touch area under up to four state views from the layout data, the view of the
/// current state shown, the state's sound played when it changes. A press raises one bubbling `UIButtonEvent`
/// "ui_button_pressed" with the action string and the button's ident; the button never acts on it itself.
class UIButton : public UIComponent {
public:
    /// How much larger than the button its touch area is; phones raise it before any view exists.
    static inline float MOBILE_TOUCH_ZONE_MULTY = 1;
    /// The ident of the text fields that take the button's "text".
    static constexpr const char* LABEL_IDENT = "TF_LABEL";

    explicit UIButton(Value description) : UIComponent(std::move(description)) {}

    [[nodiscard]] bool isEnabled() const;
    void setIsEnabled(bool enabled);
    [[nodiscard]] UIStateButton* touchArea() const { return touch_.get(); }
    /// The views of the states idle, hovered, pressed and disabled; a state without its own shares the up view.
    [[nodiscard]] UIComponent* stateView(UIButtonState state) const { return views_[static_cast<int>(state)].get(); }

    void setWidth(float width) override;
    void setHeight(float height) override;
    void dispose() override;

protected:
    void setConfig(const Value& description) override;
    void preConstruct() override;
    void construct() override;
    [[nodiscard]] const UIButtonData& configButton() const { return static_cast<const UIButtonData&>(*config_); }

private:
    void stateChanged(UIButtonState state);
    void pressed();
    void show(UIButtonState state);

    std::shared_ptr<UIStateButton> touch_;
    std::array<std::shared_ptr<UIComponent>, 4> views_;
};

} // namespace tovik
