/*
 * Resolves font names to fonts and keeps each result, null included, in one map. Find answers from
 * that map or builds the font on the spot through FamiliesOf and Make. MakeAhead does the same
 * work for many names, reading the font assets on the calling thread and running Make on another.
 * Both take in earlier background results first, so two threads do not use the lookup and the
 * FreeType library at once.
 */
#include "engine/render/FontCache.h"

#include <algorithm>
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

void FontCache::LoadAhead(const std::filesystem::path& dataFolder) {
    detail::FontLookup::LoadAhead(dataFolder / "font-matches.txt");
}

// Defined here, where TtfFont is complete, as the map's unique_ptrs need to delete it.
FontCache::~FontCache() = default;

std::optional<std::vector<std::string>> FontCache::FamiliesOf(std::string_view name) {
    if (name.empty()) return std::vector<std::string>{"sans-serif"};
    try {
        return Resources::Load<FontAsset>(name).Families();
    } catch (const MissingAssetFault&) {
        return std::nullopt;  // the fonts service reports the name
    } catch (const Fault& fault) {
        Debug::LogException(fault, "FontCache");
        return std::nullopt;
    }
}

std::unique_ptr<TtfFont> FontCache::Make(std::string_view name, const std::vector<std::string>& families) {
    // The first family that matches is found now; the later ones, like the fallbacks, only once a character
    // needs them, since each match compares the pattern with every installed face.
    std::vector<detail::FontFace> faces;
    // Ends up behind the last family tried, so the callback below resolves only the untried ones.
    auto later = families.begin();
    while (faces.empty() && later != families.end()) faces = lookup_.Resolve({*later++});
    if (faces.empty()) {
        Debug::LogError("no installed font matches the font '" + std::string(name) + "'");
        return nullptr;
    }
    // The callback runs later, so it copies the names it needs; it also holds `this`, so a font
    // must not outlive the cache.
    return std::make_unique<TtfFont>(
        library_.get(), std::move(faces),
        [this, first = families.front(), later = std::vector<std::string>(later, families.end())] {
            std::vector<detail::FontFace> more = lookup_.Resolve(later);
            for (detail::FontFace& face : lookup_.Fallbacks(first)) detail::AddNewFace(more, std::move(face));
            return more;
        });
}

void FontCache::MakeAhead(const std::vector<std::string>& names) {
    // Waits for an earlier batch, so its fonts count as known below and its thread is done with
    // the lookup.
    TakeAhead();
    std::vector<std::pair<std::string, std::vector<std::string>>> wanted;
    for (const std::string& name : names) {
        const bool listed =
            std::any_of(wanted.begin(), wanted.end(), [&](const auto& font) { return font.first == name; });
        if (listed || fonts_.contains(name)) continue;
        // The font files name their families; they are read here, where the resources are.
        if (std::optional<std::vector<std::string>> families = FamiliesOf(name)) {
            wanted.emplace_back(name, std::move(*families));
        } else {
            fonts_.emplace(name, nullptr);
        }
    }
    if (wanted.empty()) return;
    // The async policy starts a thread at once; a deferred task would run only inside the next
    // Find.
    ahead_ = std::async(std::launch::async, [this, wanted = std::move(wanted)] {
        Made made;
        for (const auto& [name, families] : wanted) {
            std::unique_ptr<TtfFont> font = Make(name, families);
            if (font) font->OpenFirstFace();
            made.emplace_back(name, std::move(font));
        }
        return made;
    });
}

void FontCache::TakeAhead() {
    // `get` blocks until the work ends, rethrows what it threw and leaves the future invalid, so
    // the next call returns here.
    if (!ahead_.valid()) return;
    for (auto& [name, font] : ahead_.get()) fonts_.emplace(std::move(name), std::move(font));
}

Font* FontCache::Find(std::string_view name) {
    TakeAhead();
    auto found = fonts_.find(name);
    if (found == fonts_.end()) {
        std::optional<std::vector<std::string>> families = FamiliesOf(name);
        // Unknown names are stored as null too, so their fault is logged once.
        found = fonts_.emplace(std::string(name), families ? Make(name, *families) : nullptr).first;
    }
    return found->second.get();
}

GlyphAtlas* FontCache::AtlasOf(Font& font, int size) {
    // Fonts of another class have no atlas here and give null.
    auto* ours = dynamic_cast<TtfFont*>(&font);
    return ours ? &ours->Atlas(size) : nullptr;
}

}  // namespace engine
