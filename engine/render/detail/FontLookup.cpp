#include "engine/render/detail/FontLookup.h"

#include <memory>

#include "engine/runtime/Debug.h"

namespace engine::detail {

namespace {

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

struct FontSetRelease {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

void AddFace(std::vector<FontFace>& faces, FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    FcCharSet* characters = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    AddNewFace(faces, FontFace(reinterpret_cast<const char*>(file), index, characters));
}

/// The process's configuration, read once on a thread of its own from the first call: every lookup shares
/// it. It goes at exit, once the load is over (a program that ends before that waits for it).
struct Configuration {
    std::shared_future<FcConfig*> loading =
        std::async(std::launch::async, [] { return FcInitLoadConfigAndFonts(); }).share();
    ~Configuration() {
        if (FcConfig* config = loading.get()) FcConfigDestroy(config);
    }
};

const std::shared_future<FcConfig*>& Loading() {
    static Configuration configuration;
    return configuration.loading;
}

/// The pattern as fontconfig matches it, with the configuration's substitutions; null when it does not parse.
Pattern Prepared(FcConfig* config, const std::string& text) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
    if (!pattern) return pattern;
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

}  // namespace

FontLookup::FontLookup() {
    Loading();
}

void FontLookup::LoadAhead() {
    Loading();
}

FcConfig* FontLookup::Config() {
    FcConfig* config = Loading().get();
    if (!config && !reported_) {
        reported_ = true;
        Debug::LogError("fontconfig cannot load its configuration: no text is drawn");
    }
    return config;
}

std::vector<FontFace> FontLookup::Resolve(const std::vector<std::string>& patterns) {
    std::vector<FontFace> faces;
    FcConfig* config = Config();
    if (!config) return faces;
    for (const std::string& text : patterns) {
        const Pattern pattern = Prepared(config, text);
        if (!pattern) continue;
        FcResult result = FcResultNoMatch;
        if (Pattern match{FcFontMatch(config, pattern.get(), &result)}) AddFace(faces, match.get());
    }
    return faces;
}

std::vector<FontFace> FontLookup::Fallbacks(const std::string& text) {
    std::vector<FontFace> faces;
    FcConfig* config = Config();
    const Pattern pattern = config ? Prepared(config, text) : nullptr;
    if (!pattern) return faces;
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetRelease> sorted(
        FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
    if (sorted) {
        for (int i = 0; i < sorted->nfont; ++i) AddFace(faces, sorted->fonts[i]);
    }
    return faces;
}

}  // namespace engine::detail
