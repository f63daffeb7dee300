#include "engine/render/FontCache.h"

#include <string>
#include <vector>

#include "engine/assets/FontAsset.h"
#include "engine/assets/Resources.h"
#include "engine/render/TtfFont.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace engine {

FontCache::FontCache() {
    FT_Library library = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&library))
        throw Fault("FreeType does not start: error " + std::to_string(error));
    library_.reset(library);
}

void FontCache::LoadAhead() {
    detail::FontLookup::LoadAhead();
}

FontCache::~FontCache() = default;

std::unique_ptr<TtfFont> FontCache::Make(std::string_view name) {
    std::vector<std::string> families{"sans-serif"};
    if (!name.empty()) {
        try {
            families = Resources::Load<FontAsset>(name).Families();
        } catch (const MissingAssetFault&) {
            return nullptr;  // the fonts service reports the name
        } catch (const Fault& fault) {
            Debug::LogException(fault, "FontCache");
            return nullptr;
        }
    }
    // The first family that matches is found now; the later ones, like the fallbacks, only once a character
    // needs them, since each match compares the pattern with every installed face.
    std::vector<detail::FontFace> faces;
    auto later = families.begin();
    while (faces.empty() && later != families.end()) faces = lookup_.Resolve({*later++});
    if (faces.empty()) {
        Debug::LogError("no installed font matches the font '" + std::string(name) + "'");
        return nullptr;
    }
    return std::make_unique<TtfFont>(
        library_.get(), std::move(faces),
        [this, first = families.front(), later = std::vector<std::string>(later, families.end())] {
            std::vector<detail::FontFace> more = lookup_.Resolve(later);
            for (detail::FontFace& face : lookup_.Fallbacks(first)) detail::AddNewFace(more, std::move(face));
            return more;
        });
}

Font* FontCache::Find(std::string_view name) {
    auto found = fonts_.find(name);
    if (found == fonts_.end()) found = fonts_.emplace(std::string(name), Make(name)).first;
    return found->second.get();
}

GlyphAtlas* FontCache::AtlasOf(Font& font, int size) {
    auto* ours = dynamic_cast<TtfFont*>(&font);
    return ours ? &ours->Atlas(size) : nullptr;
}

}  // namespace engine
