#pragma once

#include <cstdint>

namespace tovik {

/// Counters for the current run of the application; never stored. The application root holds the one instance.
struct SessionTemporaryData {
    /// Levels won in a row during this run: one more on each win, back to 0 on a loss.
    std::int32_t CONTRACT_WINS = 0;
};

} // namespace tovik
