#include "engine/render/detail/FontLookup.h"

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/detail/RememberedFontMatches.h"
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

/// The face fontconfig describes, with the characters it has; nothing for one without a file.
std::optional<FontFace> FaceOf(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    FcCharSet* characters = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    return FontFace(reinterpret_cast<const char*>(file), index, characters);
}

/// What every lookup of the process shares: the configuration, read once on a thread of its own when first
/// needed, and the remembered matches, read and checked on a thread of their own. The configuration goes at
/// exit, once its load is over (a program that ends before that waits for it).
struct Shared {
    std::mutex mutex;
    std::optional<std::shared_future<FcConfig*>> loading;
    std::optional<RememberedFontMatches> remembered;
    /// Reads the remembered matches; `remembered` holds them once `reading` is false.
    std::thread reader;
    bool reading = false;
    std::condition_variable read;

    ~Shared() {
        if (reader.joinable()) reader.join();
        if (!loading) return;
        if (FcConfig* config = loading->get()) FcConfigDestroy(config);
    }

    /// Reads the matches remembered in the file, then starts loading the configuration when this run will
    /// most likely need it.
    void StartReading(std::filesystem::path file) {
        reading = true;
        reader = std::thread([this, file = std::move(file)] {
            RememberedFontMatches matches(file);
            const std::scoped_lock lock(mutex);
            remembered.emplace(std::move(matches));
            reading = false;
            if (NeedsConfiguration()) StartLoading();
            read.notify_all();
        });
    }

    /// Under the lock.
    std::shared_future<FcConfig*> StartLoading() {
        if (!loading) loading = std::async(std::launch::async, [] { return FcInitLoadConfigAndFonts(); }).share();
        return *loading;
    }
    /// Under the lock, once the remembered matches are read.
    RememberedFontMatches& Remembered() {
        if (!remembered) remembered.emplace(std::filesystem::path());
        return *remembered;
    }
    /// Under the lock, which it lets go while the remembered matches are still being read.
    RememberedFontMatches& Remembered(std::unique_lock<std::mutex>& lock) {
        read.wait(lock, [this] { return !reading; });
        return Remembered();
    }
    /// Whether this run will most likely read the configuration: nothing is remembered, or the last run
    /// needed fallback faces. Under the lock, once the remembered matches are read.
    bool NeedsConfiguration() { return Remembered().Empty() || Remembered().FallbacksAsked(); }
};

Shared& Process() {
    static Shared shared;
    return shared;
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
    Shared& shared = Process();
    std::unique_lock lock(shared.mutex);
    shared.Remembered(lock);
    if (shared.NeedsConfiguration()) shared.StartLoading();
}

void FontLookup::LoadAhead(const std::filesystem::path& remembered) {
    Shared& shared = Process();
    const std::scoped_lock lock(shared.mutex);
    if (!shared.remembered && !shared.reading) shared.StartReading(remembered);
}

FcConfig* FontLookup::Config() {
    std::shared_future<FcConfig*> loading;
    {
        Shared& shared = Process();
        const std::scoped_lock lock(shared.mutex);
        loading = shared.StartLoading();
    }
    FcConfig* config = loading.get();
    if (!config && !reported_) {
        reported_ = true;
        Debug::LogError("fontconfig cannot load its configuration: no text is drawn");
    }
    return config;
}

std::vector<FontFace> FontLookup::Resolve(const std::vector<std::string>& patterns) {
    Shared& shared = Process();
    std::vector<FontFace> faces;
    for (const std::string& text : patterns) {
        std::optional<RememberedFontMatches::Match> remembered;
        {
            std::unique_lock lock(shared.mutex);
            remembered = shared.Remembered(lock).Find(text);
        }
        if (remembered) {
            AddNewFace(faces, FontFace(std::move(remembered->file), remembered->index, nullptr));
            continue;
        }
        FcConfig* config = Config();
        const Pattern pattern = config ? Prepared(config, text) : nullptr;
        if (!pattern) continue;
        FcResult result = FcResultNoMatch;
        const Pattern match{FcFontMatch(config, pattern.get(), &result)};
        std::optional<FontFace> face = match ? FaceOf(match.get()) : std::nullopt;
        if (!face) continue;
        {
            std::unique_lock lock(shared.mutex);
            shared.Remembered(lock).Add(*config, text, {face->File(), face->Index()});
        }
        AddNewFace(faces, std::move(*face));
    }
    return faces;
}

std::vector<FontFace> FontLookup::Fallbacks(const std::string& text) {
    std::vector<FontFace> faces;
    FcConfig* config = Config();
    if (config) {
        Shared& shared = Process();
        std::unique_lock lock(shared.mutex);
        shared.Remembered(lock).NoteFallbacks(*config);
    }
    const Pattern pattern = config ? Prepared(config, text) : nullptr;
    if (!pattern) return faces;
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetRelease> sorted(
        FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
    if (!sorted) return faces;
    for (int i = 0; i < sorted->nfont; ++i) {
        if (std::optional<FontFace> face = FaceOf(sorted->fonts[i])) AddNewFace(faces, std::move(*face));
    }
    return faces;
}

}  // namespace engine::detail
