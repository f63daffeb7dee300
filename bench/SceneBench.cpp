#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameComponents.h"
#include "bench/ResidentMemory.h"
#include "engine/platform/File.h"
#include "engine/render/Window.h"
#include "engine/runtime/JsonText.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSources.h"
#include "engine/testing/Harness.h"
#include "model/GameModel.h"

namespace {

/// The menu and the board in turn, each drawn for half a second in an offscreen window: every change
/// lets go of one scene's sprites and decodes the next one's on worker threads. Resident memory is to stay
/// where the first rounds left it.
void MenuAndBoardInTurn(benchmark::State& state) {
    RegisterGameComponents();
    engine::testing::Harness harness{std::filesystem::path(QUINTILE_ASSET_DIR)};
    engine::Window window{harness.GetEngine(), {540, 960, true}};
    harness.GetEngine().Scenes().AddSource(engine::SceneSources::FromBundle("scene"));
    GameModel::GetInstance().Init();
    GameModel::GetInstance().GameData().isGuide = false;
    const auto round = [&] {
        for (const char* scene : {"Main", "Game"}) {
            harness.GetEngine().Scenes().LoadScene(scene);
            harness.Advance(0.5f);
        }
    };
    for (int warm = 0; warm < 3; ++warm) round();
    const double before = ResidentMegabytes();
    for (auto _ : state) round();
    state.counters["resident growth MB"] = ResidentMegabytes() - before;
    state.counters["resident MB"] = ResidentMegabytes();
}
BENCHMARK(MenuAndBoardInTurn)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Reading the board scene's text, the largest a start parses before its first frame.
void ParseTheBoardScene(benchmark::State& state) {
    const std::string text =
        engine::File::ReadAllText(std::filesystem::path(QUINTILE_ASSET_DIR) / "Android" / "scene" / "Game.json");
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseTheBoardScene)->Unit(benchmark::kMicrosecond);

}  // namespace
