#pragma once

#include <cmath>
#include <functional>
#include <string>

/// The table that `./bench` prints: every layer registers its figures here, each with its target and, where the
/// figure has one, the floor (the same quantity measured by the least program that could do the job, in the same run).
namespace tovik::bench {

/// A figure's value and its floor (NaN where it has none).
struct Result {
    double value = std::nan("");
    double floor = std::nan("");
};

/// What a figure must reach, as text for the table and as a test.
struct Target {
    std::string text;
    std::function<bool(const Result&)> meets;
};

[[nodiscard]] Target atMost(double limit);
[[nodiscard]] Target atMostTimesFloor(double factor);
[[nodiscard]] Target atLeast(double limit);
/// At most `extra` over the floor.
[[nodiscard]] Target atMostAboveFloor(double extra);
/// A figure shown for information, with no target.
[[nodiscard]] Target shown();

/// Registers a figure; returns true, so that it can initialise a constant at namespace scope:
///
///     const bool registered = bench::figure("render: draw calls a frame", bench::atMost(4), "", measureCalls);
bool figure(std::string name, Target target, std::string unit, std::function<Result()> measure);

/// Measures every figure and prints the table; 1 when a target was missed.
int runAll(const std::string& onlyPrefix = {});

} // namespace tovik::bench
