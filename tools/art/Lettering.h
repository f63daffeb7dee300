#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/art/Raster.h"

namespace art {

/// How a word or numeral inside a picture is drawn.
struct LetterStyle {
    int points = 64;
    Rgba fill{255, 255, 255, 255};
    /// A ring of this many pixels around every glyph; 0 for none.
    int outline = 0;
    Rgba outlineColour{0, 0, 0, 255};
    /// A copy of the lettering (outline included) this far below, in `shadowColour`; 0 for none.
    int shadowDrop = 0;
    Rgba shadowColour{0, 0, 0, 96};
};

/// Draws text with one of the game's fonts (a ".font" file of the built-in resources: its first family
/// that fontconfig finds), through SDL_ttf. SDL_ttf must be started.
class Lettering {
public:
    /// Throws `engine::Fault` when the font file does not read or no family is installed.
    explicit Lettering(const std::filesystem::path& fontFile);

    /// The lettering on a transparent picture just large enough for it, outline and shadow included.
    /// Throws `engine::Fault` when the face cannot be opened or the text does not render.
    Raster Draw(std::string_view text, const LetterStyle& style) const;

private:
    std::string faceFile_;
    int faceIndex_ = 0;
};

}  // namespace art
