/*
 * Keeps named texts in one shared map and notifies listeners when a text changes. Writing by name
 * first makes the variable if it is missing, then compares texts, so an equal value raises no
 * event.
 */
#include "ui/managers/UIVariablesManager.h"

#include "platform/core/Loose.h"

namespace tovik {

void UIVariableText::setValue(std::string value) {
    if (value == value_) {
        return;
    }
    // Stored before the event goes out, so a listener that reads value() already gets the new
    // text.
    value_ = std::move(value);
    dispatchEventWith("change", false, Value(value_));
}

UIVariablesManager& UIVariablesManager::current() {
    static UIVariablesManager manager;
    return manager;
}

std::shared_ptr<UIVariableText> UIVariablesManager::getVariable(std::string_view key, bool create) {
    if (auto found = variables_.find(key); found != variables_.end()) {
        return found->second;
    }
    if (!create) {
        return nullptr;
    }
    auto variable = make<UIVariableText>(std::string(key));
    variables_.emplace(std::string(key), variable);
    return variable;
}

void UIVariablesManager::setVariable(std::string_view key, const Value& value) {
    getVariable(key)->setValue(loose::toText(value));
}

} // namespace tovik
