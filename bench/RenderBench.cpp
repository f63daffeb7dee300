/*
 * Times the drawing of made-up screens into a software renderer, once through the engine and once
 * as plain SDL calls, so that the engine's share of the cost shows. Two fixtures build the
 * screens, one with many tiles and labels and one with a single coloured image. Each pair of
 * benchmarks builds the same fixture and differs only in the draw method it calls in the timed
 * loop. The fixtures own raw SDL objects and take them down in a fixed order.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BareSdlCopies.h"
#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/PngFile.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace {

constexpr int frameWidth = 1080;
constexpr int frameHeight = 1920;
constexpr int spriteCount = 300;
constexpr int labelCount = 30;
// The tile colours are computed from the kind and must fit a byte: 40 * kind passes 255 from kind
// 7 on.
constexpr int tileKinds = 6;
constexpr int tilePixels = 128;

/// A round tile with soft edges, so drawing it blends.
std::unique_ptr<engine::Sprite> MakeTile(const std::filesystem::path& folder, int kind) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, tilePixels, tilePixels, 32, SDL_PIXELFORMAT_RGBA32);
    const float centre = tilePixels / 2.0f;
    for (int y = 0; y < tilePixels; ++y) {
        // The pitch counts bytes, so the row is found through a byte pointer before it is read as
        // 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < tilePixels; ++x) {
            const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            // The edge fades over one pixel. With a centre of 64, a distance of 10 gives 54, cut
            // to 1; 63.5 gives 0.5; a corner, about 90 away, gives a negative value, raised to 0.
            const float alpha = std::clamp(centre - distance, 0.0f, 1.0f);
            row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(40 * kind), 180,
                                 static_cast<Uint8>(255 - 30 * kind), static_cast<Uint8>(alpha * 255.0f));
        }
    }
    // The kind is part of the name so that the tiles do not overwrite each other's files.
    const auto file = folder / ("tile" + std::to_string(kind) + ".png");
    engine::WritePng(*surface, file.c_str(), engine::PngPacking::Quick);
    SDL_FreeSurface(surface);
    return engine::Sprite::FromFile(file, "tile");
}

// With both anchors and the pivot at zero, `at` is the offset of the object's lower left corner
// from that of its parent.
engine::GameObject* Place(const char* name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent->GetTransform());
    engine::RectTransform* rect = object->GetRectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

/// A board-like screen (a grid of tiles and a column of labels) in a software renderer's 1080 × 1920 frame,
/// drawn by the engine's renderer, and the same draw list as bare SDL copies.
class Board {
public:
    // Members are initialised in the order of their declaration, so the frame exists before the
    // renderer that draws into it.
    Board()
        : folder_(std::filesystem::temp_directory_path() / "quintile-render-bench"),
          harness_(std::filesystem::path(QUINTILE_ASSET_DIR)),
          frame_(SDL_CreateRGBSurfaceWithFormat(0, frameWidth, frameHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          target_(SDL_CreateSoftwareRenderer(frame_)) {
        std::filesystem::create_directories(folder_);
        engine::Screen::SetSize(frameWidth, frameHeight);
        // The labels and the bare copies both find their fonts through this lookup, so it is set
        // before either is made.
        engine::FontLookup::Current().SetProvider(&fonts_);
        renderer_ = std::make_unique<engine::Renderer>(*target_, fonts_);
        for (int kind = 0; kind < tileKinds; ++kind) tiles_.push_back(MakeTile(folder_, kind));

        engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        for (int i = 0; i < spriteCount; ++i) {
            // Fifteen tiles to a row make 20 rows. The last, tile 299, is in column 14 and row 19,
            // at (1008, 1824), and with its 70 pixels still ends inside the frame.
            const engine::Vector2 at{static_cast<float>(i % 15) * 72.0f, static_cast<float>(i / 15) * 96.0f};
            auto* image = Place("Tile", canvas, at, {70.0f, 70.0f})->AddComponent<engine::Image>();
            // Neighbours in drawing order show different sprites, so the texture changes from tile
            // to tile.
            image->sprite = tiles_[static_cast<std::size_t>(i % tileKinds)].get();
            // Gives each tile its own tint, with green falling from 1 to about 0.4.
            image->color = {1.0f, 1.0f - 0.002f * static_cast<float>(i), 1.0f, 1.0f};
        }
        for (int i = 0; i < labelCount; ++i) {
            // Labels are 60 high and 62 apart; the last starts at 1818 and ends at 1878, below the
            // frame's 1920.
            const engine::Vector2 at{20.0f, 20.0f + static_cast<float>(i) * 62.0f};
            auto* label = Place("Label", canvas, at, {1040.0f, 60.0f})->AddComponent<engine::Text>();
            label->font = "Font/MSYHTTF";
            label->fontSize = 40;
            // The colour tag splits each label into differently coloured runs, and the numbers
            // make each text different.
            label->text = "Level " + std::to_string(i + 1) + "  Gold <color=#FFD700>" + std::to_string(3450 * i) +
                          "</color>  x3 combo";
        }
        renderer_->Draw();  // rasterises the glyphs into the atlas
        bare_ = std::make_unique<BareSdlCopies>(*target_, fonts_, frameHeight);
        // Each child of the canvas has an image or a text, so there is a graphic to take. The
        // children are added in the order they were created, with the labels after the tiles.
        for (const auto& child : canvas->Children()) bare_->Add(*child->GetComponent<engine::Graphic>());
    }
    // The engine's renderer and the bare copies' textures depend on the SDL renderer, so they go
    // before it, and the surface it draws into goes last. The font lookup is cleared because the
    // font cache it points to dies with this object.
    ~Board() {
        renderer_.reset();
        bare_.reset();
        engine::FontLookup::Current().SetProvider(nullptr);
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(frame_);
        std::filesystem::remove_all(folder_);
    }

    void DrawWithEngine() {
        renderer_->Draw();
        // Without the flush, queued drawing could fall outside the frame being timed.
        SDL_RenderFlush(target_);
    }

    void DrawBare() { bare_->Draw(); }

private:
    std::filesystem::path folder_;
    engine::testing::Harness harness_;
    engine::FontCache fonts_;
    SDL_Surface* frame_;
    SDL_Renderer* target_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::vector<std::unique_ptr<engine::Sprite>> tiles_;
    std::unique_ptr<BareSdlCopies> bare_;
};

void Render300SpritesAnd30LabelsThroughTheEngine(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.DrawWithEngine();
}
BENCHMARK(Render300SpritesAnd30LabelsThroughTheEngine)->Unit(benchmark::kMillisecond);

void Render300SpritesAnd30LabelsAsBareSdlCopies(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.DrawBare();
}
BENCHMARK(Render300SpritesAnd30LabelsAsBareSdlCopies)->Unit(benchmark::kMillisecond);

/// One plain-coloured image over a whole 540 × 960 frame, through the engine and as one bare fill.
class PlainScreen {
public:
    explicit PlainScreen(engine::Color color)
        : frame_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          target_(SDL_CreateSoftwareRenderer(frame_)),
          color_(engine::Color32::From(color)) {
        engine::Screen::SetSize(width, height);
        renderer_ = std::make_unique<engine::Renderer>(*target_, fonts_);
        engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Larger than the frame in both directions, so it covers the frame to its edges.
        Place("Backdrop", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f})->AddComponent<engine::Image>()->color = color;
    }
    ~PlainScreen() {
        renderer_.reset();
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(frame_);
    }

    void DrawWithEngine() {
        renderer_->Draw();
        SDL_RenderFlush(target_);
    }

    void DrawBare() {
        // At full alpha blending would give the same pixels for more work, so the bare fill leaves
        // it out. Clearing ignores the blend mode, so the order of these two does not matter.
        SDL_SetRenderDrawBlendMode(target_, color_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        SDL_SetRenderDrawColor(target_, color_.r, color_.g, color_.b, color_.a);
        // A null rectangle fills the whole target.
        SDL_RenderFillRect(target_, nullptr);
        SDL_RenderFlush(target_);
    }

private:
    static constexpr int width = 540;
    static constexpr int height = 960;
    // Made without an asset folder, since this screen uses neither a sprite nor a font.
    engine::testing::Harness harness_;
    engine::FontCache fonts_;
    SDL_Surface* frame_;
    SDL_Renderer* target_;
    engine::Color32 color_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// The two differ only in alpha, so the pair compares a plain fill with a blended one.
const engine::Color opaque{0.2f, 0.6f, 0.9f, 1.0f};
const engine::Color translucent{0.2f, 0.6f, 0.9f, 0.5f};

void RenderPlainImageThroughTheEngine(benchmark::State& state) {
    PlainScreen screen(state.range(0) != 0 ? opaque : translucent);
    for (auto _ : state) screen.DrawWithEngine();
}
BENCHMARK(RenderPlainImageThroughTheEngine)->ArgName("opaque")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void RenderPlainImageAsABareFill(benchmark::State& state) {
    PlainScreen screen(state.range(0) != 0 ? opaque : translucent);
    for (auto _ : state) screen.DrawBare();
}
BENCHMARK(RenderPlainImageAsABareFill)->ArgName("opaque")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
