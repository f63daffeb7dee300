#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <optional>

struct SDL_Surface;

namespace engine {

/// One picture holding the glyphs of a font at one size: white, with each glyph's coverage as alpha, packed
/// in rows. When full it doubles, every glyph keeping its pixels, so texture coordinates taken before a
/// growth no longer fit (compare `Width` and `Height`).
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// A glyph's picture as a rasteriser hands it out: one byte of coverage per pixel, rows `pitch` apart.
    struct Coverage {
        const std::uint8_t* rows;
        int pitch;
    };

    /// Copies `area` of `glyph` into free space; where it went, or nothing when the atlas cannot grow more.
    std::optional<SDL_Rect> Add(const Coverage& glyph, const SDL_Rect& area);

    /// Never the same for two atlases, also when one takes the memory of a dropped one.
    std::uint64_t Serial() const { return serial_; }
    int Width() const;
    int Height() const;
    const SDL_Surface& Surface() const { return *surface_; }
    /// What changed since the last call, for the texture that mirrors the atlas; nothing when unchanged.
    std::optional<SDL_Rect> TakeChanges();

private:
    struct SurfaceRelease {
        void operator()(SDL_Surface* surface) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceRelease>;

    static SurfacePtr MakeSurface(int width, int height);
    bool Grow();
    void MarkChanged(const SDL_Rect& area);

    std::uint64_t serial_;
    SurfacePtr surface_;
    // The row being filled: its top, its height so far, and where the next glyph goes in it.
    int rowTop_ = 0;
    int rowHeight_ = 0;
    int rowEnd_ = 0;
    std::optional<SDL_Rect> changed_;
};

}  // namespace engine
