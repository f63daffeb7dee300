#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/detail/FontFace.h"
#include "engine/ui/Font.h"

namespace engine {

/// A font over installed faces, best first: a character is drawn by the first face that has it, so every
/// script shows; the faces to fall back to are asked for once, for the first character the best faces lack,
/// and a character no face has gets the first face's missing-glyph box. Lines are spaced by the
/// first face. Glyphs are rasterised by FreeType on first use into one atlas per size; a size that is only
/// measured (one that best fit tries and leaves) reads advances and gets no atlas. Each face is opened
/// once and keeps a scaled size per size in use; the sizes used least recently are dropped beyond
/// `keptSizes`, so a label whose size animates leaves memory flat.
class TtfFont : public Font {
public:
    static constexpr std::size_t keptSizes = 16;

    using FallbackSource = std::function<std::vector<detail::FontFace>()>;

    /// `faces` must not be empty; `library` must outlive the font.
    TtfFont(FT_Library library, std::vector<detail::FontFace> faces, FallbackSource fallbacks = {});
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    Glyph GetGlyph(char32_t codePoint, int size) override;
    float Advance(char32_t codePoint, int size) override;
    float LineHeight(int size) override;
    float Ascent(int size) override;
    std::uint64_t PlacementVersion() const override { return placementVersion_; }

    /// The atlas that `GetGlyph` places this size's glyphs in; valid until another size is asked for.
    GlyphAtlas& Atlas(int size) { return AtlasOf(At(size)); }
    /// Opens the faces up to the first that opens, before any size needs them: a font made ahead of its
    /// first layout reads its face files off the drawing thread.
    void OpenFirstFace();

private:
    struct FaceRelease {
        void operator()(FT_Face face) const { FT_Done_Face(face); }
    };
    struct SizeRelease {
        void operator()(FT_Size size) const { FT_Done_Size(size); }
    };
    struct CachedGlyph {
        Glyph glyph;
        SDL_Rect cell;
    };
    struct OpenFace {
        std::unique_ptr<FT_FaceRec_, FaceRelease> face;
        bool tried = false;
    };
    struct FaceSize {
        std::unique_ptr<FT_SizeRec_, SizeRelease> size;
        bool tried = false;
    };
    struct Sized {
        int points = 0;
        std::uint64_t lastUse = 0;
        bool measured = false;
        float lineHeight = 0.0f;
        float ascent = 0.0f;
        // One per face, made when the face is first used at this size.
        std::vector<FaceSize> faceSizes;
        std::unordered_map<char32_t, CachedGlyph> glyphs;
        // Advances of glyphs measured but not drawn at this size.
        std::unordered_map<char32_t, float> advances;
        std::unique_ptr<GlyphAtlas> atlas;
    };

    Sized& At(int size);
    /// `At` with the line metrics worked out.
    Sized& Measured(int size);
    /// The face set to this size; null when it does not open or scale.
    FT_Face Open(Sized& sized, std::size_t face);
    /// The face, opened on the first call; null when its file does not open (logged once).
    FT_Face OpenOnce(std::size_t face);
    void DropLeastRecentSize();
    /// The first face that opens at this size, the faces to fall back to taken in when no held one opens:
    /// the one that spaces lines.
    FT_Face Primary(Sized& sized);
    /// The face that draws the character, set to this size; null when none opens.
    FT_Face FaceFor(Sized& sized, char32_t codePoint);
    /// The first face from `first` on that has the character and opens at this size.
    FT_Face FirstWith(Sized& sized, char32_t codePoint, std::size_t first);
    /// Adds the faces to fall back to that the font does not hold yet.
    void TakeFallbacks();
    CachedGlyph Rasterise(Sized& sized, char32_t codePoint);
    GlyphAtlas& AtlasOf(Sized& sized);

    FT_Library library_;
    std::vector<detail::FontFace> faces_;
    FallbackSource fallbacks_;
    std::vector<OpenFace> open_;
    std::uint64_t useClock_ = 0;
    // Sizes by address: renderers keep their atlases by pointer. Declared after the faces, so that a size
    // goes before its face.
    std::unordered_map<int, std::unique_ptr<Sized>> sizes_;
    std::uint64_t placementVersion_ = 0;
};

}  // namespace engine
