#pragma once

#include <cstdint>

#include "engine/object/Math.h"

namespace engine {

/// Where one glyph's quad goes and where its picture lies in the font's atlas.
struct Glyph {
    /// How far the pen moves right after the glyph.
    float advance = 0.0f;
    /// The quad's top-left corner relative to the pen on the baseline (y up).
    Vector2 offset{0.0f};
    Vector2 size{0.0f};
    /// Atlas texture coordinates, (0, 0) at the atlas's top-left corner.
    Vector2 uvTopLeft{0.0f};
    Vector2 uvBottomRight{0.0f};
};

/// Glyph metrics of one typeface at any pixel size; what `Text` lays its mesh out with. The window's font
/// cache implements it over real fonts; without one every text uses `FixedFont`.
class Font {
public:
    virtual ~Font() = default;

    virtual Glyph GetGlyph(char32_t codePoint, int size) = 0;
    /// `GetGlyph(codePoint, size).advance`, which a font may find without drawing the glyph: what a layout
    /// that only measures (a size best fit tries) asks for.
    virtual float Advance(char32_t codePoint, int size) { return GetGlyph(codePoint, size).advance; }
    /// Distance between two baselines at line spacing 1.
    virtual float LineHeight(int size) = 0;
    /// Height of the tallest glyphs above the baseline.
    virtual float Ascent(int size) = 0;
    /// Changes whenever glyphs handed out before may now lie elsewhere in the font's atlases (one grew or
    /// was dropped), so a layout kept from then is stale.
    virtual std::uint64_t PlacementVersion() const { return 0; }
};

}  // namespace engine
