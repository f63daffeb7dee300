/*
 * Turns text into a finished picture in two stages. The constructor resolves a font file to one
 * installed face and keeps its file and index. Drawing opens that face again for each call and
 * stacks shadow, outline ring and fill.
 */
#include "tools/art/Lettering.h"

#include <SDL_ttf.h>

#include <memory>

#include "engine/assets/FontAsset.h"
#include "engine/render/detail/FontLookup.h"
#include "engine/runtime/Fault.h"

namespace art {

namespace {

struct FontRelease {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

Raster Render(TTF_Font& font, const std::string& text, Rgba colour) {
    const SDL_Color sdlColour{colour.r, colour.g, colour.b, colour.a};
    return Raster::Adopt(TTF_RenderUTF8_Blended(&font, text.c_str(), sdlColour), "lettering does not render");
}

}  // namespace

Lettering::Lettering(const std::filesystem::path& fontFile) {
    const auto font = engine::FontAsset::FromFile(fontFile, fontFile.stem().string());
    engine::detail::FontLookup lookup;
    const auto faces = lookup.Resolve(font->Families());
    if (faces.empty()) throw engine::Fault("no installed face for " + fontFile.string());
    faceFile_ = faces.front().File();
    faceIndex_ = faces.front().Index();
}

Raster Lettering::Draw(std::string_view text, const LetterStyle& style) const {
    const std::unique_ptr<TTF_Font, FontRelease> font(TTF_OpenFontIndex(faceFile_.c_str(), style.points, faceIndex_));
    if (!font) throw engine::Fault("cannot open " + faceFile_ + ": " + TTF_GetError());
    const std::string line(text);
    const Raster fill = Render(*font, line, style.fill);
    // Without an outline this transparent picture, the size of the fill, is what the fill is laid
    // on.
    Raster ring(fill.Width() + 2 * style.outline, fill.Height() + 2 * style.outline);
    if (style.outline > 0) {
        // The fill is rendered before this because the outline setting stays on the font for later
        // renders.
        TTF_SetFontOutline(font.get(), style.outline);
        ring = Render(*font, line, style.outlineColour);
    }
    // With outline 3 the fill lands at (3, 3), inside the ring; a shadowDrop of 4 then adds four
    // rows below.
    ring.Over(fill, style.outline, style.outline);
    Raster lettering(ring.Width(), ring.Height() + style.shadowDrop);
    if (style.shadowDrop > 0) lettering.Over(ring.Silhouette(style.shadowColour), 0, style.shadowDrop);
    lettering.Over(ring, 0, 0);
    return lettering;
}

}  // namespace art
