#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// The contents of a file or a reply, as they came.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

[[nodiscard]] inline Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
[[nodiscard]] inline std::string textOf(ByteView bytes) {
    return std::string(bytes.begin(), bytes.end());
}
[[nodiscard]] inline ByteView viewOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace tovik
