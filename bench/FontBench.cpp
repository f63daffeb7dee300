#include <benchmark/benchmark.h>

#include "bench/ResidentMemory.h"
#include "engine/render/FontCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Font.h"

namespace {

/// A label's size animating through ever new sizes: each costs its line metrics and a few glyphs.
void NewFontSize(benchmark::State& state) {
    engine::testing::Harness harness(QUINTILE_ASSET_DIR);
    engine::FontCache fonts;
    engine::Font& font = *fonts.Find("Font/MSYHTTF");
    int size = 10;
    const auto drawAtNextSize = [&] {
        // Cycling through more sizes than are kept, so each one is new.
        size = size >= 200 ? 10 : size + 1;
        benchmark::DoNotOptimize(font.LineHeight(size));
        for (char32_t c : U"Gold 3450") benchmark::DoNotOptimize(font.GetGlyph(c, size));
    };
    for (int warm = 0; warm < 200; ++warm) drawAtNextSize();
    const double before = ResidentMegabytes();
    for (auto _ : state) drawAtNextSize();
    state.counters["resident growth MB"] = ResidentMegabytes() - before;
}
BENCHMARK(NewFontSize)->Unit(benchmark::kMillisecond);

}  // namespace
