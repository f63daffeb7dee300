#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/detail/FontFace.h"

namespace engine::detail {

/// Finds installed faces through fontconfig. The process reads fontconfig's configuration at most once, on a
/// thread of its own, since reading it is a large part of start-up: a lookup made waits for it. Matches
/// remembered from earlier runs (`LoadAhead`) are taken without it, so a run that asks for nothing new never
/// reads it.
class FontLookup {
public:
    /// Starts loading the configuration, unless matches are remembered and the last run needed no fallbacks.
    FontLookup();
    /// Starts reading the matches remembered in the file on a thread of its own (new ones are remembered there
    /// too; a lookup waits for the read) and, when it holds none or the last run needed fallback faces, then
    /// loading the configuration before the first lookup is made, so that a program overlaps both with the
    /// rest of its start. The first call of the process sets the file; later ones change nothing.
    static void LoadAhead(const std::filesystem::path& remembered);
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;

    /// The best face for each pattern ("Noto Sans CJK SC:bold"), in order, each face once. Patterns that
    /// match nothing are left out, and nothing new is found when fontconfig could not load its configuration
    /// (logged once). A remembered face comes without its character set: the font reads the face's own map.
    std::vector<FontFace> Resolve(const std::vector<std::string>& patterns);
    /// Every face fontconfig would fall back to from the pattern, best first: sorting all installed faces
    /// costs more than finding the best, so a font asks for these only for a character its best faces lack.
    std::vector<FontFace> Fallbacks(const std::string& pattern);

private:
    /// The loaded configuration, once it is; null when it did not load.
    FcConfig* Config();

    bool reported_ = false;
};

}  // namespace engine::detail
