#pragma once

#include <cstddef>

namespace tovik::bench {

/// Allocations made through `operator new` since the program started.
[[nodiscard]] std::size_t allocations();

} // namespace tovik::bench
