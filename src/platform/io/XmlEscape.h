#pragma once

#include <string>
#include <string_view>

namespace tovik {

/// `text` as it may stand in an XML or HTML attribute value, in either quotes, or between elements: the five
/// characters with a meaning of their own written as entities, all else as it is.
[[nodiscard]] std::string xmlEscaped(std::string_view text);

} // namespace tovik
