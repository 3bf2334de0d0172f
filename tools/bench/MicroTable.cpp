/*
 * Runs the chosen Google Benchmark micro-benchmarks and prints their times in the bench table's
 * layout. The prefix becomes an anchored filter, passed to the library through a command line
 * built in memory. During the run the collector just gathers rows; printing waits until the
 * library has shut down.
 */
#include "MicroTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace tovik::bench {
namespace {

/// Keeps each micro-benchmark's time for one iteration instead of printing Google Benchmark's own report.
class Collector : public benchmark::BenchmarkReporter {
public:
    struct Row {
        std::string name;
        // A negative time marks a failed run, and the unit then carries the error message, which
        // is printed at the row's end.
        double time;
        std::string unit;
    };

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                rows.push_back({run.benchmark_name(), -1, "failed: " + run.error_message});
                continue;
            }
            rows.push_back(
                {run.benchmark_name(), run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit)});
        }
    }

    std::vector<Row> rows;
};

} // namespace

void printMicroRows(const char* program, const std::string& onlyPrefix) {
    // Google Benchmark's own filter takes a regular expression: the prefix, taken literally.
    std::string filter = "--benchmark_filter=^";
    // "micro: readFriends" loses its first seven characters and becomes "^readFriends". An empty
    // prefix leaves "^", which matches every name.
    for (const char c : onlyPrefix.substr(onlyPrefix.rfind("micro: ", 0) == 0 ? 7 : 0)) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) {
            filter += '\\';
        }
        filter += c;
    }
    std::string programName = program;
    // Initialize wants writable argument strings, so the vector points into two local strings that
    // must outlive it.
    std::vector<char*> argv{programName.data(), filter.data(), nullptr};
    int argc = 2;
    benchmark::Initialize(&argc, argv.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    for (const Collector::Row& row : collector.rows) {
        const std::string value = row.time < 0 ? "-" : fmt::format("{:.1f} {}", row.time, row.unit);
        std::printf("%-46s %12s %16s %12s  %s\n", ("micro: " + row.name).c_str(), value.c_str(), "-", "-",
                    row.time < 0 ? row.unit.c_str() : "");
    }
}

} // namespace tovik::bench
