#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/render/FontCache.h"
#include "engine/render/GlyphAtlas.h"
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
constexpr int tileKinds = 6;
constexpr int tilePixels = 128;

/// A round tile with soft edges, so drawing it blends.
std::unique_ptr<engine::Sprite> MakeTile(const std::filesystem::path& folder, int kind) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, tilePixels, tilePixels, 32, SDL_PIXELFORMAT_RGBA32);
    const float centre = tilePixels / 2.0f;
    for (int y = 0; y < tilePixels; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < tilePixels; ++x) {
            const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            const float alpha = std::clamp(centre - distance, 0.0f, 1.0f);
            row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(40 * kind), 180,
                                 static_cast<Uint8>(255 - 30 * kind), static_cast<Uint8>(alpha * 255.0f));
        }
    }
    const auto file = folder / ("tile" + std::to_string(kind) + ".png");
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return engine::Sprite::FromFile(file, "tile");
}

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
    Board()
        : folder_(std::filesystem::temp_directory_path() / "quintile-render-bench"),
          harness_(std::filesystem::path(QUINTILE_ASSET_DIR)),
          frame_(SDL_CreateRGBSurfaceWithFormat(0, frameWidth, frameHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          target_(SDL_CreateSoftwareRenderer(frame_)) {
        std::filesystem::create_directories(folder_);
        engine::Screen::SetSize(frameWidth, frameHeight);
        engine::FontLookup::Current().SetProvider(&fonts_);
        renderer_ = std::make_unique<engine::Renderer>(*target_, fonts_);
        for (int kind = 0; kind < tileKinds; ++kind) tiles_.push_back(MakeTile(folder_, kind));

        engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        for (int i = 0; i < spriteCount; ++i) {
            const engine::Vector2 at{static_cast<float>(i % 15) * 72.0f, static_cast<float>(i / 15) * 96.0f};
            auto* image = Place("Tile", canvas, at, {70.0f, 70.0f})->AddComponent<engine::Image>();
            image->sprite = tiles_[static_cast<std::size_t>(i % tileKinds)].get();
            image->color = {1.0f, 1.0f - 0.002f * static_cast<float>(i), 1.0f, 1.0f};
        }
        for (int i = 0; i < labelCount; ++i) {
            const engine::Vector2 at{20.0f, 20.0f + static_cast<float>(i) * 62.0f};
            auto* label = Place("Label", canvas, at, {1040.0f, 60.0f})->AddComponent<engine::Text>();
            label->font = "Font/MSYHTTF";
            label->fontSize = 40;
            label->text = "Level " + std::to_string(i + 1) + "  Gold <color=#FFD700>" + std::to_string(3450 * i) +
                          "</color>  x3 combo";
        }
        renderer_->Draw();  // rasterises the glyphs into the atlas
        MakeBareList(*canvas);
    }
    ~Board() {
        renderer_.reset();
        engine::FontLookup::Current().SetProvider(nullptr);
        for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(frame_);
        std::filesystem::remove_all(folder_);
    }

    void DrawWithEngine() {
        renderer_->Draw();
        SDL_RenderFlush(target_);
    }

    void DrawBare() {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        for (const Copy& copy : copies_) {
            SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
            SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
            SDL_RenderCopyF(target_, copy.texture, copy.hasSource ? &copy.source : nullptr, &copy.destination);
        }
        SDL_RenderFlush(target_);
    }

private:
    struct Copy {
        SDL_Texture* texture;
        bool hasSource;
        SDL_Rect source;
        SDL_FRect destination;
        engine::Color32 color;
    };

    SDL_Texture* Texture(const SDL_Surface& surface) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, const_cast<SDL_Surface*>(&surface));
        // The same blending and filtering as the engine's textures, so both draw the same frame.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures_.push_back(texture);
        return texture;
    }

    /// Each graphic's quads as copies in the frame's coordinates (y down), worked out once.
    void MakeBareList(engine::GameObject& canvas) {
        std::vector<SDL_Texture*> tileTextures;
        for (const auto& tile : tiles_) tileTextures.push_back(Texture(tile->Surface()));
        SDL_Texture* glyphs = nullptr;
        for (const auto& child : canvas.Children()) {
            auto* graphic = child->GetComponent<engine::Graphic>();
            const engine::Mesh& mesh = graphic->GetMesh();
            SDL_Texture* texture = nullptr;
            SDL_Rect atlasSize{0, 0, 0, 0};
            if (auto* image = dynamic_cast<engine::Image*>(graphic)) {
                for (std::size_t kind = 0; kind < tiles_.size(); ++kind) {
                    if (tiles_[kind].get() == image->sprite) texture = tileTextures[kind];
                }
            } else {
                auto* label = static_cast<engine::Text*>(graphic);
                engine::GlyphAtlas* atlas =
                    fonts_.AtlasOf(engine::FontLookup::Current().Get(label->font), label->fontSize);
                if (!glyphs) glyphs = Texture(atlas->Surface());
                texture = glyphs;
                atlasSize = {0, 0, atlas->Width(), atlas->Height()};
            }
            for (std::size_t quad = 0; quad + 3 < mesh.vertices.size(); quad += 4) {
                const engine::Vector3 lowLeft = graphic->GetTransform()->TransformPoint(mesh.vertices[quad].position);
                const engine::Vector3 highRight =
                    graphic->GetTransform()->TransformPoint(mesh.vertices[quad + 2].position);
                const float top = std::max(lowLeft.y, highRight.y);
                const float left = std::min(lowLeft.x, highRight.x);
                Copy copy{texture, atlasSize.w > 0, {}, {}, mesh.vertices[quad].color};
                copy.destination = {left, static_cast<float>(frameHeight) - top, std::abs(highRight.x - lowLeft.x),
                                    std::abs(highRight.y - lowLeft.y)};
                if (copy.hasSource) {
                    const engine::Vector2 uvMin = mesh.vertices[quad].uv;
                    const engine::Vector2 uvMax = mesh.vertices[quad + 2].uv;
                    copy.source = {
                        static_cast<int>(std::lround(uvMin.x * static_cast<float>(atlasSize.w))),
                        static_cast<int>(std::lround(uvMin.y * static_cast<float>(atlasSize.h))),
                        static_cast<int>(std::lround((uvMax.x - uvMin.x) * static_cast<float>(atlasSize.w))),
                        static_cast<int>(std::lround((uvMax.y - uvMin.y) * static_cast<float>(atlasSize.h)))};
                }
                copies_.push_back(copy);
            }
        }
    }

    std::filesystem::path folder_;
    engine::testing::Harness harness_;
    engine::FontCache fonts_;
    SDL_Surface* frame_;
    SDL_Renderer* target_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::vector<std::unique_ptr<engine::Sprite>> tiles_;
    std::vector<SDL_Texture*> textures_;
    std::vector<Copy> copies_;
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

}  // namespace
