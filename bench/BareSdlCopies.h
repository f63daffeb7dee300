/*
 * Turns sprites and text labels into a flat list of textured rectangles and replays it with plain
 * SDL calls. Adding a graphic does the costly part once: it finds the pixels, uploads them as a
 * texture and converts each quad to frame coordinates. Drawing only walks the list in the order of
 * adding, so later graphics cover earlier ones. Decoded sprites and uploaded textures are kept for
 * the object's whole life, because the list points into them.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/object/Transform.h"
#include "engine/render/FontCache.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/FontLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Text.h"

/// The quads of interface graphics as a precomputed list of plain `SDL_RenderCopyF` calls into a frame of
/// the given height (y down), with the engine's blending and filtering: what drawing the same sprites and
/// glyphs costs without the engine. Add the graphics after the engine has drawn them once, so their glyphs
/// are in the atlases.
class BareSdlCopies {
public:
    // The renderer and the font cache are kept by reference and must outlive this object.
    BareSdlCopies(SDL_Renderer& target, engine::FontCache& fonts, int frameHeight)
        : target_(target), fonts_(fonts), frameHeight_(static_cast<float>(frameHeight)) {}
    // The textures belong to the renderer, so this must run before the renderer is destroyed.
    ~BareSdlCopies() {
        for (const auto& [surface, texture] : textures_) SDL_DestroyTexture(texture);
    }
    // A copy would destroy the same textures a second time.
    BareSdlCopies(const BareSdlCopies&) = delete;
    BareSdlCopies& operator=(const BareSdlCopies&) = delete;

    /// The graphic's quads, when it is an image with a sprite or a text label.
    void Add(engine::Graphic& graphic) {
        const SDL_Surface* surface = nullptr;
        if (auto* image = dynamic_cast<engine::Image*>(&graphic)) {
            if (!image->sprite) return;
            surface = Pixels(*image->sprite);
        } else if (auto* label = dynamic_cast<engine::Text*>(&graphic)) {
            surface = &fonts_.AtlasOf(engine::FontLookup::Current().Get(label->font), label->fontSize)->Surface();
        } else {
            return;
        }
        SDL_Texture* texture = Texture(*surface);
        const engine::Mesh& mesh = graphic.GetMesh();
        // Rounds to the nearest texel, since a product a hair under 32 would be cut to 31 by a
        // plain cast.
        const auto texels = [](float uv, int size) {
            return static_cast<int>(std::lround(uv * static_cast<float>(size)));
        };
        // Four vertices make a quad, and the first and third are its opposite corners. The bound
        // leaves out an incomplete last quad and an empty mesh.
        for (std::size_t quad = 0; quad + 3 < mesh.vertices.size(); quad += 4) {
            const engine::Vector3 a = graphic.GetTransform()->TransformPoint(mesh.vertices[quad].position);
            const engine::Vector3 b = graphic.GetTransform()->TransformPoint(mesh.vertices[quad + 2].position);
            const engine::Vector2 uvA = mesh.vertices[quad].uv;
            const engine::Vector2 uvB = mesh.vertices[quad + 2].uv;
            Copy copy{texture, {}, {}, mesh.vertices[quad].color};
            // The scene's y grows upwards and SDL's downwards, so the quad's highest y becomes its
            // top. In a frame 1920 high, a quad from y 100 to 170 starts at 1750 and is 70 high.
            copy.destination = {std::min(a.x, b.x), frameHeight_ - std::max(a.y, b.y), std::abs(b.x - a.x),
                                std::abs(b.y - a.y)};
            copy.source = {texels(std::min(uvA.x, uvB.x), surface->w), texels(std::min(uvA.y, uvB.y), surface->h),
                           texels(std::abs(uvB.x - uvA.x), surface->w), texels(std::abs(uvB.y - uvA.y), surface->h)};
            copies_.push_back(copy);
        }
    }

    void Draw() {
        SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
        SDL_RenderClear(&target_);
        for (const Copy& copy : copies_) {
            // The tint is state of the texture, which many copies share, so it is set before each
            // copy.
            SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
            SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
            SDL_RenderCopyF(&target_, copy.texture, &copy.source, &copy.destination);
        }
        // SDL may queue draw calls; the flush makes the drawing happen within this call.
        SDL_RenderFlush(&target_);
    }

    std::size_t Count() const { return copies_.size(); }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect destination;
        engine::Color32 color;
    };

    // Decodes a sprite once and keeps the surface. The texture cache is keyed by surface address,
    // so a freed surface could let a new one at the same address find the wrong texture.
    const SDL_Surface* Pixels(const engine::Sprite& sprite) {
        auto& pixels = pixels_[&sprite];
        if (!pixels) pixels = sprite.Decode();
        return pixels.get();
    }

    SDL_Texture* Texture(const SDL_Surface& surface) {
        // A surface is uploaded once, so pixels written to it afterwards do not reach the texture.
        if (const auto it = textures_.find(&surface); it != textures_.end()) return it->second;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(&target_, const_cast<SDL_Surface*>(&surface));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures_.emplace(&surface, texture);
        return texture;
    }

    SDL_Renderer& target_;
    engine::FontCache& fonts_;
    float frameHeight_;
    std::unordered_map<const engine::Sprite*, engine::Sprite::SurfacePtr> pixels_;
    std::unordered_map<const SDL_Surface*, SDL_Texture*> textures_;
    std::vector<Copy> copies_;
};
