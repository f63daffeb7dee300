#pragma once

#include <future>
#include <string>
#include <vector>

#include "engine/render/detail/FontFace.h"

namespace engine::detail {

/// Finds installed faces through fontconfig. The process reads fontconfig's configuration once, on a thread
/// of its own from the first lookup made (or `LoadAhead`), since reading it is a large part of start-up;
/// the first look-up waits for it.
class FontLookup {
public:
    FontLookup();
    /// Starts loading the configuration before the first lookup is made, so that a program overlaps it
    /// with the rest of its start.
    static void LoadAhead();
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;

    /// The best face for each pattern ("Noto Sans CJK SC:bold"), in order, each face once. Patterns that
    /// match nothing are left out, and nothing is found when fontconfig could not load its configuration
    /// (logged once).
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
