#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/detail/FontFace.h"
#include "engine/ui/Font.h"

namespace engine {

/// A font over installed faces, best first: a character is drawn by the first face that has it, so every
/// script shows; a character no face has gets the first face's missing-glyph box. Lines are spaced by the
/// first face. Glyphs are rasterised by SDL_ttf on first use into one atlas per size.
class TtfFont : public Font {
public:
    /// `faces` must not be empty.
    explicit TtfFont(std::vector<detail::FontFace> faces);
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    Glyph GetGlyph(char32_t codePoint, int size) override;
    float LineHeight(int size) override;
    float Ascent(int size) override;
    std::uint64_t PlacementVersion() const override { return placementVersion_; }

    /// The atlas that `GetGlyph` places this size's glyphs in.
    GlyphAtlas& Atlas(int size) { return At(size).atlas; }

private:
    struct CachedGlyph {
        Glyph glyph;
        SDL_Rect cell;
    };
    struct FaceAtSize {
        TTF_Font* font = nullptr;
        bool tried = false;
    };
    struct Sized {
        int points;
        std::vector<FaceAtSize> faces;
        std::unordered_map<char32_t, CachedGlyph> glyphs;
        GlyphAtlas atlas;
    };

    Sized& At(int size);
    TTF_Font* Open(Sized& sized, std::size_t face);
    /// The first face that opens at this size: the one that spaces lines.
    TTF_Font* Primary(Sized& sized);
    /// The face that draws the character, opened; null when none opens.
    TTF_Font* FaceFor(Sized& sized, char32_t codePoint);
    CachedGlyph Rasterise(Sized& sized, char32_t codePoint);

    std::vector<detail::FontFace> faces_;
    // Sizes by address: renderers keep their atlases by pointer.
    std::unordered_map<int, std::unique_ptr<Sized>> sizes_;
    std::uint64_t placementVersion_ = 0;
};

}  // namespace engine
