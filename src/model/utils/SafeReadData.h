#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

/// Reads values out of nested plain objects by a path of names separated by "/", with a default for anything missing.
/// The base of the layout records; it never copies or changes its input.
class SafeReadData {
public:
    static constexpr std::string_view SEPARATOR = "/";
    static constexpr std::string_view VALUE_TRUE = "true";

    SafeReadData() = default;
    explicit SafeReadData(Value input) : input_(std::move(input)), hasInput_(true) {}
    virtual ~SafeReadData() = default;

    [[nodiscard]] const Value& input() const { return input_; }

    /// The value at the path, unchanged (a present null stays null), or the default. Loud reads log what is missing
    /// and throw when there is no input at all.
    [[nodiscard]] Value safeRead(std::string_view path, const Value& defaultValue = Value(nullptr),
                                 bool loud = false) const;
    /// A number stays; a text must hold one number as a whole; null gives 0, booleans 1 and 0.
    [[nodiscard]] double readNumber(std::string_view path,
                                    double defaultValue = std::numeric_limits<double>::quiet_NaN(),
                                    bool loud = false) const;
    /// True only for the boolean true and the text "true".
    [[nodiscard]] bool readBoolean(std::string_view path, bool defaultValue = false, bool loud = false) const;
    /// The list at the path; an empty list when the path is missing; none when the value is no list.
    [[nodiscard]] std::optional<Value> readArray(std::string_view path, bool loud = false) const;
    /// The value as text ("null" for a present null); the default when missing.
    [[nodiscard]] std::string readString(std::string_view path, std::string_view defaultValue = "",
                                         bool loud = false) const;
    /// The value exists and is neither null nor undefined.
    [[nodiscard]] bool hasProperty(std::string_view path) const;

protected:
    void setInput(Value input) {
        input_ = std::move(input);
        hasInput_ = true;
    }

private:
    /// The value at the path, or none when some step finds nothing.
    [[nodiscard]] const Value* find(std::string_view path, bool loud) const;
    Value input_;
    bool hasInput_ = false;
};

/// Whether a value is a plain object (as a JSON object is), not a list, text, number or boolean.
[[nodiscard]] inline bool isObject(const Value& value) {
    return value.isObject();
}

} // namespace tovik
