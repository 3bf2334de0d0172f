/*
 * Fills a button's description from its properties, on top of what the base class reads: a view
 * and a sound for each of four states, an action and a text. Views and sounds are read only when
 * "icons" is present and not null.
 */
#include "ui/data/UIButtonData.h"

#include "platform/core/Loose.h"

namespace tovik {

UIButtonData::UIButtonData(const Value& description) : UIComponentData(description) {
    const Value icons = properties.safeRead("icons", Value());
    if (!icons.isNullish()) {
        hasIcons = true;
        const auto state = [&](const char* name, std::optional<std::string>& key, Value& content) {
            const Value& item = icons[name];
            // A state that is no object is skipped and keeps its defaults. The content is stored
            // even without a target ident; only the key then stays unset.
            if (item.isObject()) {
                content = item;
                if (item.has(KEYNAME_TARGET_IDENT) && !item[KEYNAME_TARGET_IDENT].isNullish()) {
                    key = loose::toText(item[KEYNAME_TARGET_IDENT]);
                }
            }
        };
        state("up", viewUpKey, viewUpContent);
        state("over", viewOverKey, viewOverContent);
        state("down", viewPressedKey, viewPressedContent);
        state("disabled", viewDisabledKey, viewDisabledContent);
        const auto sound = [&](const char* name, std::optional<std::string>& key) {
            // Checked first, so that a sound not given leaves its key unset.
            if (properties.hasProperty(std::string("sounds/") + name)) {
                key = properties.readString(std::string("sounds/") + name);
            }
        };
        sound("up", soundUpKey);
        sound("over", soundOverKey);
        sound("down", soundPressedKey);
        sound("disabled", soundDisabledKey);
    }
    action = properties.readString("action", "");
    if (properties.hasProperty("text")) {
        text = properties.readString("text");
    }
}

} // namespace tovik
