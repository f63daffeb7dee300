#include <benchmark/benchmark.h>

#include "engine/platform/Heap.h"

// The benchmarks run with the allocator set up as the game's program sets it up.
int main(int argc, char** argv) {
    engine::Heap::Configure();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
