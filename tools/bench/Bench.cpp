/*
 * Collects figures in one list and, when run, measures those whose name starts with a prefix,
 * printing a row for each. Registration happens through figure(), which may run during static
 * initialisation; runAll then goes through the list in that order and turns the verdicts into an
 * exit status.
 */
#include "Bench.h"

#include <cstdio>
#include <exception>
#include <vector>

#include <fmt/format.h>

namespace tovik::bench {
namespace {

struct Figure {
    std::string name;
    Target target;
    std::string unit;
    std::function<Result()> measure;
};

// Constructed on first use, so that namespace-scope constants in other source files can register
// whatever the order of their initialisation.
std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

std::string shownValue(double value, const std::string& unit) {
    if (std::isnan(value)) {
        return "-";
    }
    const double magnitude = std::fabs(value);
    // Whole numbers below 1e9 print without decimals, others with fewer as they grow: 4 gives "4",
    // 3.14159 "3.14", 42.37 "42.4" and 256.7 "257".
    const std::string number = value == std::floor(value) && magnitude < 1e9 ? fmt::format("{:.0f}", value)
                               : magnitude >= 100                            ? fmt::format("{:.0f}", value)
                               : magnitude >= 10                             ? fmt::format("{:.1f}", value)
                                                                             : fmt::format("{:.2f}", value);
    return unit.empty() ? number : number + " " + unit;
}

} // namespace

Target atMost(double limit) {
    return {fmt::format("<= {}", limit), [limit](const Result& r) { return r.value <= limit; }};
}

Target atLeast(double limit) {
    return {fmt::format(">= {}", limit), [limit](const Result& r) { return r.value >= limit; }};
}

Target atMostTimesFloor(double factor) {
    return {fmt::format("<= {} x floor", factor),
            [factor](const Result& r) { return !std::isnan(r.floor) && r.value <= factor * r.floor; }};
}

Target atMostAboveFloor(double extra) {
    return {fmt::format("<= floor + {}", extra),
            [extra](const Result& r) { return !std::isnan(r.floor) && r.value <= r.floor + extra; }};
}

Target shown() {
    // The null test leaves the verdict empty in runAll, so such a figure can miss only by
    // throwing.
    return {"-", nullptr};
}

bool figure(std::string name, Target target, std::string unit, std::function<Result()> measure) {
    figures().push_back({std::move(name), std::move(target), std::move(unit), std::move(measure)});
    return true;
}

int runAll(const std::string& onlyPrefix) {
    int missed = 0;
    std::printf("%-46s %12s %16s %12s  %s\n", "figure", "value", "target", "floor", "");
    for (const Figure& f : figures()) {
        // Searching from position 0 matches only at the start of the name; an empty prefix selects
        // every figure.
        if (f.name.rfind(onlyPrefix, 0) != 0) {
            continue;
        }
        // Stays NaN when the measurement throws, so the row shows "-" and the run goes on to the
        // next figure.
        Result r;
        std::string verdict;
        try {
            r = f.measure();
        } catch (const std::exception& e) {
            verdict = std::string("FAILED: ") + e.what();
        }
        if (verdict.empty() && f.target.meets) {
            verdict = f.target.meets(r) ? "ok" : "MISSED";
        }
        if (verdict != "ok" && !verdict.empty()) {
            ++missed;
        }
        std::printf("%-46s %12s %16s %12s  %s\n", f.name.c_str(), shownValue(r.value, f.unit).c_str(),
                    f.target.text.c_str(), shownValue(r.floor, f.unit).c_str(), verdict.c_str());
        // Puts the row out before the next figure starts, so finished results survive if that one
        // ends the process.
        std::fflush(stdout);
    }
    return missed == 0 ? 0 : 1;
}

} // namespace tovik::bench
