#pragma once

#include <string>
#include <string_view>

namespace tovik {

/// The skin properties that the map's elements are drawn by ("map.level." and "map.limiter." keys).
namespace map_skin {

/// The text of a key; throws the argument error "Property with key: <key> not found" for a missing one.
[[nodiscard]] const std::string& text(std::string_view key);
/// The key's text read as a real number; NaN when it is not one.
[[nodiscard]] double number(std::string_view key);

} // namespace map_skin
} // namespace tovik
