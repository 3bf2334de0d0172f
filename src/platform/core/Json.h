#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

/// JSON text to and from loose values. Object members keep their order; undefined members are left out when writing.
namespace tovik::json {

/// The value of a JSON text, or none when the text is not valid JSON; `error` then says where and why.
[[nodiscard]] std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
/// The JSON text of a value. NaN and infinities are written as null, as JSON has no such numbers.
[[nodiscard]] std::string stringify(const Value& value, int indent = -1);

} // namespace tovik::json
