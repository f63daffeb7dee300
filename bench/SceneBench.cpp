#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameComponents.h"
#include "bench/ResidentMemory.h"
#include "engine/render/Window.h"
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

}  // namespace
