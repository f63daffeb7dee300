/*
 * Times turning JSON text into a dictionary of tasks. The text is built once in memory before the
 * loop, so the figures cover parsing and mapping but no disk access.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/JsonMapper.h"
#include "model/TaskInfo.h"

namespace {

// A task file of `state.range(0)` keys (80,000 make 1.7 MB): read and mapped as a launch does.
void LoadTaskFileOfManyKeys(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::OrderedDictionary<std::string, TaskInfo> tasks;
    for (int id = 0; id < count; ++id) tasks.Add(std::to_string(id), TaskInfo(id, 1500, 0, 0, 3000));
    const std::string text = engine::json::ToJson(tasks).dump();
    for (auto _ : state) {
        // Starts empty each round, so no round finds keys left by the last; its destruction is
        // timed too.
        engine::OrderedDictionary<std::string, TaskInfo> loaded;
        engine::json::FromJson(engine::json::Parse(text), loaded);
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(LoadTaskFileOfManyKeys)->Arg(1'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
