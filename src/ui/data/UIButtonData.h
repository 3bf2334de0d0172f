#pragma once

#include <optional>
#include <string>

#include "ui/data/UIData.h"

namespace tovik {

/// A button element's record: one item per visual state (its "target_ident" names the state's view), the sound of
/// each state, the action string its press carries and the text for its label fields.
class UIButtonData : public UIComponentData {
public:
    explicit UIButtonData(const Value& description);

    std::optional<std::string> viewUpKey, viewOverKey, viewPressedKey, viewDisabledKey;
    Value viewUpContent = Value::object(), viewOverContent = Value::object(), viewPressedContent = Value::object(),
          viewDisabledContent = Value::object();
    std::optional<std::string> soundUpKey, soundOverKey, soundPressedKey, soundDisabledKey;
    std::string action;
    std::optional<std::string> text;
    /// Whether "icons" is present at all.
    bool hasIcons = false;
};

} // namespace tovik
