#pragma once

#include "engine/ui/Font.h"

namespace engine {

/// A font whose every glyph, the space included, is half as wide as the size and as tall as a line; the
/// baseline sits at 80 % of the line. Atlas cells are a 16 × 16 grid by code point modulo 256.
class FixedFont : public Font {
public:
    Glyph GetGlyph(char32_t codePoint, int size) override;
    float LineHeight(int size) override;
    float Ascent(int size) override;
};

}  // namespace engine
