#pragma once

#include <string_view>

namespace engine {

class Font;

/// Resolves the font names that texts ask for ("Font/FZZDHJW"); plugged into `FontLookup` by the window.
class FontProvider {
public:
    virtual ~FontProvider() = default;
    /// The font of that name, or nothing when the provider knows none; an empty name asks for the default.
    virtual Font* Find(std::string_view name) = 0;
};

}  // namespace engine
