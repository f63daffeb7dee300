#include "engine/render/TtfFont.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/runtime/Debug.h"

namespace engine {

namespace {

/// The smallest rectangle holding every pixel with some coverage; nothing for a blank picture (a space).
std::optional<SDL_Rect> InkedArea(SDL_Surface& picture) {
    int left = picture.w;
    int right = -1;
    int top = picture.h;
    int bottom = -1;
    SDL_LockSurface(&picture);
    for (int y = 0; y < picture.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
        for (int x = 0; x < picture.w; ++x) {
            if ((row[x] & picture.format->Amask) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    SDL_UnlockSurface(&picture);
    if (right < 0) return std::nullopt;
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

/// Where the pen starts relative to the glyph's left edge, and how far it moves; nothing when the face
/// has no such glyph. The glyph's outline is loaded, not drawn.
struct PenMetrics {
    int minX;
    int advance;
};

std::optional<PenMetrics> MetricsOf(TTF_Font* face, char32_t codePoint) {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (!face || TTF_GlyphMetrics32(face, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return std::nullopt;
    return PenMetrics{minX, advance};
}

}  // namespace

TtfFont::TtfFont(std::vector<detail::FontFace> faces) : faces_(std::move(faces)), open_(faces_.size()) {
    assert(!faces_.empty());
}

TtfFont::~TtfFont() {
    for (const OpenFace& face : open_) {
        if (face.font) TTF_CloseFont(face.font);
    }
}

TtfFont::Sized& TtfFont::At(int size) {
    const int points = std::max(size, 1);
    auto found = sizes_.find(points);
    if (found == sizes_.end()) {
        if (sizes_.size() >= keptSizes) DropLeastRecentSize();
        auto sized = std::make_unique<Sized>();
        sized->points = points;
        found = sizes_.emplace(points, std::move(sized)).first;
    }
    found->second->lastUse = ++useClock_;
    return *found->second;
}

void TtfFont::DropLeastRecentSize() {
    const auto oldest = std::min_element(sizes_.begin(), sizes_.end(), [](const auto& a, const auto& b) {
        return a.second->lastUse < b.second->lastUse;
    });
    sizes_.erase(oldest);
    // Its glyphs come back in a new atlas if that size returns.
    ++placementVersion_;
}

TTF_Font* TtfFont::Open(Sized& sized, std::size_t face) {
    OpenFace& slot = open_[face];
    if (!slot.tried) {
        slot.tried = true;
        slot.font = TTF_OpenFontIndex(faces_[face].File().c_str(), sized.points, faces_[face].Index());
        slot.points = sized.points;
        if (!slot.font) Debug::LogWarning("cannot open font '" + faces_[face].File() + "': " + TTF_GetError());
    }
    if (slot.font && slot.points != sized.points) {
        if (TTF_SetFontSize(slot.font, sized.points) != 0) {
            Debug::LogWarning("cannot size font '" + faces_[face].File() + "' to " + std::to_string(sized.points) +
                              ": " + TTF_GetError());
            return nullptr;
        }
        slot.points = sized.points;
    }
    return slot.font;
}

TTF_Font* TtfFont::Primary(Sized& sized) {
    for (std::size_t face = 0; face < faces_.size(); ++face) {
        if (TTF_Font* font = Open(sized, face)) return font;
    }
    return nullptr;
}

TTF_Font* TtfFont::FaceFor(Sized& sized, char32_t codePoint) {
    for (std::size_t face = 0; face < faces_.size(); ++face) {
        if (!faces_[face].Has(codePoint)) continue;
        if (TTF_Font* font = Open(sized, face)) return font;
    }
    return Primary(sized);
}

GlyphAtlas& TtfFont::AtlasOf(Sized& sized) {
    if (!sized.atlas) sized.atlas = std::make_unique<GlyphAtlas>();
    return *sized.atlas;
}

TtfFont::CachedGlyph TtfFont::Rasterise(Sized& sized, char32_t codePoint) {
    CachedGlyph cached{{}, {0, 0, 0, 0}};
    TTF_Font* face = FaceFor(sized, codePoint);
    const std::optional<PenMetrics> metrics = MetricsOf(face, codePoint);
    if (!metrics) return cached;
    cached.glyph.advance = static_cast<float>(metrics->advance);
    SDL_Surface* picture = TTF_RenderGlyph32_Blended(face, codePoint, SDL_Color{255, 255, 255, 255});
    if (!picture) return cached;
    if (const std::optional<SDL_Rect> inked = InkedArea(*picture)) {
        GlyphAtlas& atlas = AtlasOf(sized);
        const int atlasWidth = atlas.Width();
        const int atlasHeight = atlas.Height();
        const std::optional<SDL_Rect> cell = atlas.Add(*picture, *inked);
        if (atlas.Width() != atlasWidth || atlas.Height() != atlasHeight) ++placementVersion_;
        if (cell) {
            cached.cell = *cell;
            // SDL_ttf draws the pen at the left edge, or right of it by a glyph's overhang to the left, and the
            // ascent line on the top row.
            cached.glyph.offset = {static_cast<float>(std::min(metrics->minX, 0) + inked->x),
                                   static_cast<float>(TTF_FontAscent(face) - inked->y)};
            cached.glyph.size = {static_cast<float>(inked->w), static_cast<float>(inked->h)};
        } else {
            Debug::LogWarning("the glyph atlas of size " + std::to_string(sized.points) + " is full");
        }
    }
    SDL_FreeSurface(picture);
    return cached;
}

Glyph TtfFont::GetGlyph(char32_t codePoint, int size) {
    Sized& sized = At(size);
    auto found = sized.glyphs.find(codePoint);
    if (found == sized.glyphs.end()) found = sized.glyphs.emplace(codePoint, Rasterise(sized, codePoint)).first;
    Glyph glyph = found->second.glyph;
    const SDL_Rect& cell = found->second.cell;
    const GlyphAtlas& atlas = AtlasOf(sized);
    const auto width = static_cast<float>(atlas.Width());
    const auto height = static_cast<float>(atlas.Height());
    glyph.uvTopLeft = {static_cast<float>(cell.x) / width, static_cast<float>(cell.y) / height};
    glyph.uvBottomRight = {static_cast<float>(cell.x + cell.w) / width, static_cast<float>(cell.y + cell.h) / height};
    return glyph;
}

float TtfFont::Advance(char32_t codePoint, int size) {
    Sized& sized = At(size);
    if (const auto drawn = sized.glyphs.find(codePoint); drawn != sized.glyphs.end())
        return drawn->second.glyph.advance;
    const auto [measured, added] = sized.advances.try_emplace(codePoint, 0.0f);
    if (added) {
        if (const std::optional<PenMetrics> metrics = MetricsOf(FaceFor(sized, codePoint), codePoint))
            measured->second = static_cast<float>(metrics->advance);
    }
    return measured->second;
}

TtfFont::Sized& TtfFont::Measured(int size) {
    Sized& sized = At(size);
    if (!sized.measured) {
        // Once per size: switching a face between sizes costs more than reading two numbers.
        TTF_Font* font = Primary(sized);
        sized.lineHeight = static_cast<float>(font ? TTF_FontLineSkip(font) : sized.points);
        sized.ascent = static_cast<float>(font ? TTF_FontAscent(font) : sized.points);
        sized.measured = true;
    }
    return sized;
}

float TtfFont::LineHeight(int size) {
    return Measured(size).lineHeight;
}

float TtfFont::Ascent(int size) {
    return Measured(size).ascent;
}

}  // namespace engine
