/*
 * Turns a list item into a button's label and passes the selection on to both base classes.
 * any_cast matches the exact type only, so an item held as any other type gets an empty label.
 */
#include "platform/controls/DefaultItemRenderer.h"

#include "platform/core/Loose.h"
#include "platform/core/Value.h"

namespace tovik {

std::string itemLabel(const std::any& item) {
    if (const auto* text = std::any_cast<std::string>(&item)) {
        return *text;
    }
    if (const auto* chars = std::any_cast<const char*>(&item)) {
        // A null pointer must not reach std::string, so it becomes the empty text.
        return *chars != nullptr ? *chars : "";
    }
    if (const auto* value = std::any_cast<Value>(&item)) {
        if (value->isObject()) {
            return value->has("label") ? loose::toText((*value)["label"]) : std::string();
        }
        return value->isNullish() ? std::string() : loose::toText(*value);
    }
    return {};
}

void DefaultItemRenderer::setData(const std::any& data) {
    ItemRenderer::setData(data);
    setLabel(itemLabel(data));
}

void DefaultItemRenderer::setSelected(bool selected) {
    // Each base has its own selected state: the first call stores the list's, the second changes
    // the button's.
    ItemRenderer::setSelected(selected);
    Button::setSelected(selected);
}

} // namespace tovik
