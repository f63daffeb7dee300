#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/detail/FontLookup.h"
#include "engine/ui/FontProvider.h"

namespace engine {

class Font;
class GlyphAtlas;
class TtfFont;

/// The fonts of the built-in resources folder ("Font/FZZDHJW" and the like, see `FontAsset`) over the
/// installed faces that fontconfig resolves their families to, each falling back per glyph; the empty name
/// is the system's sans-serif. Fonts are made on first use and kept.
class FontCache : public FontProvider {
public:
    /// Throws `Fault` when FreeType cannot start.
    FontCache();
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// Starts reading the installed fonts' configuration for the next cache made, so that a program
    /// overlaps it with the rest of its start.
    static void LoadAhead();

    Font* Find(std::string_view name) override;
    /// The atlas holding the glyphs of `font` at that size; nothing for a font this cache did not make.
    GlyphAtlas* AtlasOf(Font& font, int size);

private:
    struct LibraryRelease {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };

    std::unique_ptr<TtfFont> Make(std::string_view name);

    // Before the fonts, which it outlives.
    std::unique_ptr<FT_LibraryRec_, LibraryRelease> library_;
    detail::FontLookup lookup_;
    // A name that resolves to nothing is kept as null, so it is looked up once.
    std::map<std::string, std::unique_ptr<TtfFont>, std::less<>> fonts_;
};

}  // namespace engine
