#pragma once

#include <string>

namespace tovik::bench {

/// Runs the Google Benchmark micro-benchmarks whose names start with the prefix (less a leading "micro: ") and prints
/// one row of the table for each, with its time for one iteration; they have no targets.
void printMicroRows(const char* program, const std::string& onlyPrefix);

} // namespace tovik::bench
