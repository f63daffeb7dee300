#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"

namespace {

std::atomic<std::size_t> allocations{0};

constexpr int labelCount = 100;

std::vector<engine::Text*> MakeLabels() {
    std::vector<engine::Text*> labels;
    for (int i = 0; i < labelCount; ++i) {
        auto* label = engine::GameObject::CreateUI("Label")->AddComponent<engine::Text>();
        label->GetGameObject()->GetRectTransform()->sizeDelta = {400.0f, 60.0f};
        label->fontSize = 40;
        label->text = "Gold <color=#FFD700>" + std::to_string(3450 * i) + "</color>";
        labels.push_back(label);
    }
    return labels;
}

/// A frame's mesh requests for labels that did not change, as the renderer makes them.
void UnchangedLabelsPerFrame(benchmark::State& state) {
    engine::testing::Harness harness;
    const std::vector<engine::Text*> labels = MakeLabels();
    for (engine::Text* label : labels) label->GetMesh();
    const std::size_t before = allocations;
    for (auto _ : state) {
        for (engine::Text* label : labels) benchmark::DoNotOptimize(label->GetMesh().vertices.data());
    }
    state.counters["allocations per label"] =
        benchmark::Counter(static_cast<double>(allocations - before) / labelCount, benchmark::Counter::kAvgIterations);
    state.counters["per label"] = benchmark::Counter(
        static_cast<double>(labelCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(UnchangedLabelsPerFrame);

/// The same labels with a new text every frame: the layout they cost when something changed.
void ChangingLabelsPerFrame(benchmark::State& state) {
    engine::testing::Harness harness;
    const std::vector<engine::Text*> labels = MakeLabels();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (engine::Text* label : labels) label->text.back() = frame % 2 == 0 ? '>' : ' ';
        ++frame;
        state.ResumeTiming();
        for (engine::Text* label : labels) benchmark::DoNotOptimize(label->GetMesh().vertices.data());
    }
    state.counters["per label"] = benchmark::Counter(
        static_cast<double>(labelCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ChangingLabelsPerFrame);

}  // namespace

// Counts every allocation of the benchmark program, for the figures above. Kept out of line: GCC that
// sees malloc or free inlined next to a new or delete takes them for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}
