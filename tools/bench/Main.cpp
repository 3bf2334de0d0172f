// The speed figures of the game beside their targets, and the micro-benchmarks below them, in one table. `--micro`
// runs only the micro-benchmarks, with Google Benchmark's own report and options.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Bench.h"
#include "GameFigures.h"
#include "MicroTable.h"
#include "RenderLoops.h"

int main(int argc, char** argv) {
    // The child options are matched before the usage check, which would refuse them for their
    // leading dash.
    if (argc == 4 && std::strcmp(argv[1], tovik::bench::kRenderChildOption) == 0) {
        return tovik::bench::renderChildMain(argv[2], argv[3]);
    }
    if (argc == 3 && std::strcmp(argv[1], tovik::bench::kGameChildOption) == 0) {
        return tovik::bench::gameChildMain(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], tovik::bench::kLevelsChildOption) == 0) {
        return tovik::bench::levelsChildMain(argv[2]);
    }
    if (argc > 1 && std::strcmp(argv[1], "--micro") == 0) {
        // Moves the program's name over `--micro`, so the library finds a name first and its own
        // options after it: `bench --micro X` is passed on as `bench X`.
        argv[1] = argv[0];
        int rest = argc - 1;
        benchmark::Initialize(&rest, argv + 1);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    if (argc > 2 || (argc > 1 && argv[1][0] == '-')) {
        std::printf("usage: bench [PREFIX]   the table, or the rows whose names start with PREFIX\n"
                    "       bench --micro [Google Benchmark options]\n");
        return argc > 1 && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    const std::string prefix = argc > 1 ? argv[1] : "";
    const int result = tovik::bench::runAll(prefix);
    // `rfind` at position 0 tests for a leading match, in both directions. The prefix `mi` begins
    // "micro: " and prints the rows unfiltered, `micro: a` is handed on as the filter, and `game`
    // prints none.
    if (prefix.empty() || prefix.rfind("micro", 0) == 0 || std::string("micro: ").rfind(prefix, 0) == 0) {
        tovik::bench::printMicroRows(argv[0], prefix.rfind("micro", 0) == 0 ? prefix : "");
    }
    return result;
}
