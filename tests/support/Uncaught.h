#pragma once

#include <string>
#include <vector>

namespace tovik::testing {

/// The uncaught errors reported during the running test. Any report fails the test unless an `ExpectUncaught` is alive
/// while it is made.
[[nodiscard]] const std::vector<std::string>& uncaughtReports();

/// Marks the uncaught errors reported during its lifetime as expected; they are still listed.
class ExpectUncaught {
public:
    ExpectUncaught();
    ~ExpectUncaught();
    ExpectUncaught(const ExpectUncaught&) = delete;
    ExpectUncaught& operator=(const ExpectUncaught&) = delete;
};

} // namespace tovik::testing
