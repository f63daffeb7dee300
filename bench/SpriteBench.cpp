#include <benchmark/benchmark.h>

#include <SDL_surface.h>

#include <filesystem>
#include <vector>

#include "engine/platform/PngFile.h"

namespace {

std::vector<std::filesystem::path> ShippedSprites() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUINTILE_ASSET_DIR)) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    }
    return files;
}

/// Every sprite the game ships, decoded whole in the renderers' order, one after another on one thread.
void DecodeEveryShippedSprite(benchmark::State& state) {
    const std::vector<std::filesystem::path> files = ShippedSprites();
    for (auto _ : state) {
        for (const auto& file : files) SDL_FreeSurface(engine::ReadPng(file, engine::PngOrder::bgra));
    }
    state.counters["sprites"] = static_cast<double>(files.size());
}
BENCHMARK(DecodeEveryShippedSprite)->Unit(benchmark::kMillisecond);

/// The board's 720×1280 background as a 540×960 window draws it: the longest decode of the board's first
/// frame.
void DecodeTheBoardBackgroundAtItsDrawnSize(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::path(QUINTILE_ASSET_DIR) / "Android/image/Board_BG.png";
    for (auto _ : state) SDL_FreeSurface(engine::ReadPng(file, engine::PngOrder::bgra, SDL_Point{540, 960}));
}
BENCHMARK(DecodeTheBoardBackgroundAtItsDrawnSize)->Unit(benchmark::kMillisecond);

}  // namespace
