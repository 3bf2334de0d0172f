#pragma once

#include <cstdint>

namespace tovik {

/// A set of dialogs that belong to one occasion, such as the offers of one play of a level, so that they can be
/// dropped all at once when it ends. Made by `DialogManager::beginGroup()`.
using DialogGroup = std::uint64_t;
inline constexpr DialogGroup kNoGroup = 0;

} // namespace tovik
