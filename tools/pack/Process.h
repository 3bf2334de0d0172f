#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tovik::pack {

/// What a program that ran left behind.
struct ProcessResult {
    /// Its exit status; -1 when it could not start, was killed or ran out of time.
    int status = -1;
    /// Standard output and standard error, interleaved.
    std::string output;
};

/// Runs a program with these arguments, no shell between, no standard input, and waits for it; kills it when it
/// runs past `limit`.
[[nodiscard]] ProcessResult runProcess(const std::vector<std::string>& arguments,
                                       std::chrono::seconds limit = std::chrono::seconds(300));

/// Runs a program and throws `std::runtime_error` saying which and why, with the end of its output, when it fails.
std::string runChecked(const std::vector<std::string>& arguments,
                       std::chrono::seconds limit = std::chrono::seconds(300));

} // namespace tovik::pack
