#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    /// Takes the faces matched in earlier runs from a file in `dataFolder` (and keeps new matches there) and,
    /// when it holds none, starts reading the installed fonts' configuration for the next cache made, so
    /// that a program overlaps it with the rest of its start.
    static void LoadAhead(const std::filesystem::path& dataFolder);

    /// Starts making the named fonts (each once) on a thread of their own (finding their faces, opening the first), so
    /// that the layouts of a scene's first draw find them made; the next `Find` takes them, waiting for the
    /// rest of that work, so the cache is used from one thread at a time.
    void MakeAhead(const std::vector<std::string>& names);
    Font* Find(std::string_view name) override;
    /// The atlas holding the glyphs of `font` at that size; nothing for a font this cache did not make.
    GlyphAtlas* AtlasOf(Font& font, int size);

private:
    struct LibraryRelease {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };

    using Made = std::vector<std::pair<std::string, std::unique_ptr<TtfFont>>>;

    /// The families a font name stands for; nothing when it names no font (logged).
    static std::optional<std::vector<std::string>> FamiliesOf(std::string_view name);
    std::unique_ptr<TtfFont> Make(std::string_view name, const std::vector<std::string>& families);
    /// Takes in the fonts made ahead, once they are.
    void TakeAhead();

    // Before the fonts, which it outlives.
    std::unique_ptr<FT_LibraryRec_, LibraryRelease> library_;
    detail::FontLookup lookup_;
    // A name that resolves to nothing is kept as null, so it is looked up once.
    std::map<std::string, std::unique_ptr<TtfFont>, std::less<>> fonts_;
    // Last, so that work still running ends before what it uses goes.
    std::future<Made> ahead_;
};

}  // namespace engine
