#include "engine/render/detail/PlainRect.h"

#include <algorithm>
#include <array>

namespace engine::detail {

namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The software renderer cuts vertex positions to whole pixels (towards zero) before it fills the
// triangles, the right and bottom edges left out.
int FirstPixel(float edge) {
    return static_cast<int>(edge);
}

}  // namespace

std::optional<SDL_Rect> PlainRect(std::span<const SDL_Vertex> quad, std::span<const int> indices) {
    constexpr std::array<int, 6> quadIndices{0, 1, 2, 2, 3, 0};
    if (quad.size() != 4 || !std::equal(indices.begin(), indices.end(), quadIndices.begin(), quadIndices.end())) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const SDL_FPoint& here = quad[i].position;
        const SDL_FPoint& next = quad[(i + 1) % 4].position;
        // Round the quad, each edge runs along exactly one axis.
        if ((here.x == next.x) == (here.y == next.y)) return std::nullopt;
        if (!SameColor(quad[i].color, quad[0].color)) return std::nullopt;
    }
    const auto [left, right] = std::minmax({quad[0].position.x, quad[2].position.x});
    const auto [top, bottom] = std::minmax({quad[0].position.y, quad[2].position.y});
    const int x = FirstPixel(left);
    const int y = FirstPixel(top);
    return SDL_Rect{x, y, FirstPixel(right) - x, FirstPixel(bottom) - y};
}

}  // namespace engine::detail
