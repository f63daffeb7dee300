/*
 * Packs glyph pictures into one growing ARGB surface and tracks which part a mirroring texture
 * must upload again. Add fills rows from left to right and top to bottom, calling Grow when
 * neither the current row nor a new one has room. Each write or growth widens one pending
 * rectangle through MarkChanged, which TakeChanges hands over and clears.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/runtime/Fault.h"

namespace engine {

namespace {

// Most sizes hold a few glyphs (a number, a button's word); a size with many grows to fit them.
constexpr int firstSize = 128;
constexpr int largestSize = 4096;
// Empty pixels between glyphs keep a filtered sample from catching a neighbour.
constexpr int padding = 1;
// Transparent white, so that filtering at a glyph's edge only fades it.
constexpr Uint32 emptyPixel = 0x00FFFFFFu;

}  // namespace

void GlyphAtlas::SurfaceRelease::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

GlyphAtlas::SurfacePtr GlyphAtlas::MakeSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw Fault(std::string("cannot make a glyph atlas: ") + SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, emptyPixel);
    // Without blending, the blit in Grow copies alpha as it is instead of mixing it into the new
    // surface.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    return surface;
}

namespace {

std::uint64_t NextSerial() {
    static std::uint64_t next = 1;
    return next++;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : serial_(NextSerial()), surface_(MakeSurface(firstSize, firstSize)) {
    MarkChanged({0, 0, firstSize, firstSize});
}

GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::Width() const {
    return surface_->w;
}

int GlyphAtlas::Height() const {
    return surface_->h;
}

std::optional<SDL_Rect> GlyphAtlas::Add(const Coverage& glyph, const SDL_Rect& area) {
    const int width = area.w + padding;
    const int height = area.h + padding;
    if (width > largestSize || height > largestSize) return std::nullopt;
    while (true) {
        // Closes a row too short for the glyph: at 120 of 128, a glyph 10 wide needs 11 and starts
        // the next row.
        if (rowEnd_ + width > Width()) {
            rowTop_ += rowHeight_;
            rowHeight_ = 0;
            rowEnd_ = 0;
        }
        if (rowEnd_ + width <= Width() && rowTop_ + height <= Height()) break;
        // Growth changes one side at a time, so the loop tests the fit again and may grow
        // repeatedly.
        if (!Grow()) return std::nullopt;
    }
    const SDL_Rect place{rowEnd_, rowTop_, area.w, area.h};
    for (int y = 0; y < area.h; ++y) {
        const std::uint8_t* from = glyph.rows + (area.y + y) * glyph.pitch + area.x;
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + (place.y + y) * surface_->pitch) +
                   place.x;
        // Coverage goes into the top byte: 0x80 becomes 0x80FFFFFF.
        for (int x = 0; x < area.w; ++x) to[x] = emptyPixel | Uint32{from[x]} << 24;
    }
    rowEnd_ += width;
    // The tallest glyph, padding included, decides where the next row starts.
    rowHeight_ = std::max(rowHeight_, height);
    MarkChanged(place);
    return place;
}

bool GlyphAtlas::Grow() {
    // Taller first, then wider, so the atlas stays near square.
    const int width = Height() > Width() ? Width() * 2 : Width();
    // From 128 by 128 this gives 128 by 256, then 256 by 256.
    const int height = Height() > Width() ? Height() : Height() * 2;
    if (width > largestSize || height > largestSize) return false;
    SurfacePtr grown = MakeSurface(width, height);
    // Copied to the top-left corner, so rectangles returned by Add stay valid in pixels.
    SDL_BlitSurface(surface_.get(), nullptr, grown.get(), nullptr);
    surface_ = std::move(grown);
    MarkChanged({0, 0, width, height});
    return true;
}

void GlyphAtlas::MarkChanged(const SDL_Rect& area) {
    if (!changed_) {
        changed_ = area;
        return;
    }
    SDL_Rect both;
    // One rectangle spans both areas, so it may include unchanged pixels between them.
    SDL_UnionRect(&*changed_, &area, &both);
    changed_ = both;
}

std::optional<SDL_Rect> GlyphAtlas::TakeChanges() {
    // Clears the record as it returns it, so the caller must apply the area or lose track of it.
    return std::exchange(changed_, std::nullopt);
}

}  // namespace engine
