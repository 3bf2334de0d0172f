#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace tovik {

/// One named text that layout elements follow. Setting another text raises "change" with the new text as data;
/// setting the same text does nothing.
class UIVariableText : public EventDispatcher {
public:
    explicit UIVariableText(std::string key) : key_(std::move(key)) {}
    [[nodiscard]] const std::string& key() const { return key_; }
    [[nodiscard]] const std::string& value() const { return value_; }
    void setValue(std::string value);

private:
    std::string key_;
    std::string value_;
};

/// The game's UI variables by name: money, lives, counters, the phones' fit. The code writes them and the views that
/// name them ("$_lives") follow. Variables are made on first use and live as long as the game.
class UIVariablesManager {
public:
    [[nodiscard]] static UIVariablesManager& current();
    UIVariablesManager(const UIVariablesManager&) = delete;
    UIVariablesManager& operator=(const UIVariablesManager&) = delete;

    /// The variable of that name; made with the empty text when missing, unless `create` is false (then none).
    std::shared_ptr<UIVariableText> getVariable(std::string_view key, bool create = true);
    /// Writes a number in its shortest form ("0.95", "12") or a text as it is; every bound view follows at once.
    void setVariable(std::string_view key, const Value& value);

    /// Forgets every variable; for tests.
    void reset() { variables_.clear(); }

private:
    UIVariablesManager() = default;
    std::map<std::string, std::shared_ptr<UIVariableText>, std::less<>> variables_;
};

} // namespace tovik
