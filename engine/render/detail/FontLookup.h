#pragma once

#include <string>
#include <vector>

#include "engine/render/detail/FontFace.h"

namespace engine::detail {

/// Finds installed faces through fontconfig, with a configuration of its own.
class FontLookup {
public:
    /// Throws `Fault` when fontconfig cannot load its configuration.
    FontLookup();
    ~FontLookup();
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;

    /// The best face for each pattern ("Noto Sans CJK SC:bold"), in order, then every face fontconfig would
    /// fall back to from the first pattern; each face once. Patterns that match nothing are left out.
    std::vector<FontFace> Resolve(const std::vector<std::string>& patterns);

private:
    FcConfig* config_;
};

}  // namespace engine::detail
