// The speed figures of the game beside their targets; `--micro` runs the micro-benchmarks instead, with Google
// Benchmark's own options after it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "Bench.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--micro") == 0) {
        argv[1] = argv[0];
        int rest = argc - 1;
        benchmark::Initialize(&rest, argv + 1);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("usage: bench [PREFIX]   the table of figures (those whose names start with PREFIX)\n"
                    "       bench --micro [benchmark options]\n");
        return 0;
    }
    return tovik::bench::runAll(argc > 1 ? argv[1] : "");
}
