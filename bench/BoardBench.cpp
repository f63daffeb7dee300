#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "bench/BareSdlCopies.h"
#include "board/GameScene.h"
#include "engine/object/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/FontLookup.h"
#include "engine/ui/Screen.h"
#include "model/GameManager.h"
#include "model/GameModel.h"

namespace {

/// The board scene headless, with a saved board on which one swipe starts a chain: the three 3s of the
/// bottom row merge, the columns above them fall and new tiles drop in.
class BoardInPlay {
public:
    BoardInPlay() {
        RegisterGameComponents();
        harness_.GetEngine().Scenes().AddSource(engine::SceneSources::FromBundle("scene"));
        GameModel::GetInstance().Init();
        GameModel::GetInstance().GameData().isGuide = false;
    }

    /// Opens the board afresh and swipes; returns once the chain runs.
    void StartChain() {
        GameModel& model = GameModel::GetInstance();
        model.GameData().hp = 5;
        model.elementList.clear();
        static constexpr int rowsTopFirst[5][5] = {
            {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {3, 3, 1, 3, 4},
        };
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) model.elementList.emplace_back(x, y, rowsTopFirst[4 - y][x], false);
        }
        harness_.GetEngine().Scenes().LoadScene("Game");
        harness_.Advance(0.6f);
        harness_.Click("Yes_Btn");
        harness_.Advance(0.4f);
        harness_.Drag("Element_3_0", -90.0f, 0.0f, 3);
        board_ = engine::GameObject::FindObjectOfType<GameScene>();
        // Into the travel of the merging tiles.
        harness_.Advance(0.25f);
    }

    /// Opens a new board and lets the intro end.
    void OpenQuietBoard() {
        GameModel::GetInstance().elementList.clear();
        harness_.GetEngine().Scenes().LoadScene("Game");
        harness_.Advance(3.0f);
        board_ = engine::GameObject::FindObjectOfType<GameScene>();
    }

    bool ChainRuns() const { return board_ && board_->IsChainRunning(); }
    void Frame() { harness_.Step(engine::testing::Harness::defaultFrame); }

private:
    /// The board saves after nearly every step; on a disk each save waits for the flush, which is not the
    /// frame's own work, so the data folder goes to memory where the machine has such a folder.
    struct MemoryDataFolder {
        MemoryDataFolder() {
            if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
        }
    } memoryDataFolder_;
    engine::testing::Harness harness_{std::filesystem::path(QUINTILE_ASSET_DIR)};
    GameScene* board_ = nullptr;
};

void BoardFrameDuringACascade(benchmark::State& state) {
    BoardInPlay game;
    game.StartChain();
    for (auto _ : state) {
        if (!game.ChainRuns()) {
            state.PauseTiming();
            game.StartChain();
            state.ResumeTiming();
        }
        game.Frame();
    }
}
BENCHMARK(BoardFrameDuringACascade)->Unit(benchmark::kMicrosecond);

constexpr int frameWidth = 1080;
constexpr int frameHeight = 1920;

/// The board scene drawn into a software renderer's 1080 × 1920 frame by the engine's renderer, and the
/// same quads (every sprite and glyph of the scene's graphics, in drawing order) as bare SDL copies.
class RenderedBoard {
public:
    RenderedBoard()
        : frame_(SDL_CreateRGBSurfaceWithFormat(0, frameWidth, frameHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          target_(SDL_CreateSoftwareRenderer(frame_)),
          bare_(std::make_unique<BareSdlCopies>(*target_, fonts_, frameHeight)) {
        engine::Screen::SetSize(frameWidth, frameHeight);
        engine::FontLookup::Current().SetProvider(&fonts_);
        renderer_ = std::make_unique<engine::Renderer>(*target_, fonts_);
        game_.OpenQuietBoard();
        renderer_->Draw();  // rasterises the glyphs into the atlases
        for (engine::GameObject* root : engine::GameObject::SceneRoots()) {
            root->VisitTree(
                [this](engine::GameObject& object) {
                    auto* graphic = object.GetComponent<engine::Graphic>();
                    if (graphic && graphic->IsActiveAndEnabled()) bare_->Add(*graphic);
                },
                false);
        }
    }
    ~RenderedBoard() {
        renderer_.reset();
        bare_.reset();
        engine::FontLookup::Current().SetProvider(nullptr);
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(frame_);
    }

    void DrawWithEngine() {
        renderer_->Draw();
        SDL_RenderFlush(target_);
    }
    void DrawBare() { bare_->Draw(); }
    std::size_t Copies() const { return bare_->Count(); }

private:
    BoardInPlay game_;
    engine::FontCache fonts_;
    SDL_Surface* frame_;
    SDL_Renderer* target_;
    std::unique_ptr<BareSdlCopies> bare_;
    std::unique_ptr<engine::Renderer> renderer_;
};

void RenderBoardSceneThroughTheEngine(benchmark::State& state) {
    RenderedBoard board;
    for (auto _ : state) board.DrawWithEngine();
}
BENCHMARK(RenderBoardSceneThroughTheEngine)->Unit(benchmark::kMillisecond);

void RenderBoardSceneAsBareSdlCopies(benchmark::State& state) {
    RenderedBoard board;
    for (auto _ : state) board.DrawBare();
    state.counters["copies"] = static_cast<double>(board.Copies());
}
BENCHMARK(RenderBoardSceneAsBareSdlCopies)->Unit(benchmark::kMillisecond);

}  // namespace
