/*
 * Computes glyph metrics arithmetically from size and code point, with no font data behind them.
 */
#include "engine/ui/FixedFont.h"

namespace engine {

Glyph FixedFont::GetGlyph(char32_t codePoint, int size) {
    const auto pixels = static_cast<float>(size);
    const auto cell = static_cast<float>(codePoint % 256u);
    // Column, then row, of the cell: 'A' (65) is column 1, row 4, so (0.0625, 0.25).
    const Vector2 topLeft{static_cast<float>(static_cast<int>(cell) % 16) / 16.0f,
                          static_cast<float>(static_cast<int>(cell) / 16) / 16.0f};
    return {pixels * 0.5f, {0.0f, Ascent(size)}, {pixels * 0.5f, pixels}, topLeft, topLeft + Vector2(1.0f / 16.0f)};
}

float FixedFont::LineHeight(int size) {
    return static_cast<float>(size);
}

float FixedFont::Ascent(int size) {
    return static_cast<float>(size) * 0.8f;
}

}  // namespace engine
