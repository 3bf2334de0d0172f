#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

/// JSON text to and from loose values. Object members keep their order; undefined members are left out when writing.
namespace tovik::json {

/// How deep arrays and objects may nest in a text that is read: far beyond any file or reply of the game, and far
/// short of what would strain the stack of anything that walks the value.
inline constexpr std::size_t MAX_DEPTH = 256;

/// The value of a JSON text, or none when the text is not valid JSON or nests deeper than `MAX_DEPTH`; `error` then
/// says where and why.
[[nodiscard]] std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
/// The JSON text of a value, at any depth. NaN and infinities are written as null, as JSON has no such numbers.
[[nodiscard]] std::string stringify(const Value& value, int indent = -1);

} // namespace tovik::json
