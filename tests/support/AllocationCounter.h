#pragma once

#include <cstddef>

namespace tovik::testing {

/// Counts the allocations made through `operator new` while it is alive (in every thread).
class AllocationCounter {
public:
    AllocationCounter();
    [[nodiscard]] std::size_t count() const;

private:
    std::size_t start_;
};

} // namespace tovik::testing
