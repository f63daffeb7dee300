#pragma once

#include <cstddef>
#include <vector>

#include "engine/object/Math.h"
#include "engine/ui/Mesh.h"

namespace text::detail {

/// The mesh's vertices in index order, three per triangle.
std::vector<engine::UIVertex> TriangleStream(const engine::Mesh& mesh);
/// Replaces the mesh by the stream's triangles, in stream order (so in drawing order). A triangle shares the
/// vertices it has in common with the one before, so the two triangles of a quad stay one indexed quad,
/// which the software renderer copies as a rectangle instead of rasterising two triangles.
void SetTriangles(engine::Mesh& mesh, std::vector<engine::UIVertex> stream);

/// a + (b − a) × t per channel, t clamped to [0, 1].
engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t);

/// The four colours of a corner gradient over a label's rectangle.
struct CornerColors {
    engine::Color topLeft;
    engine::Color topRight;
    engine::Color bottomLeft;
    engine::Color bottomRight;
};

/// The gradient's colour at a local position of the rectangle `box`: its place across the box on each
/// axis (0 on an axis of no extent), biased by `offset` (a positive part pulls towards the left or
/// bottom colours, a negative one towards the right or top colours).
engine::Color GradientAt(const CornerColors& corners, engine::Vector3 position, const engine::Rect& box,
                         engine::Vector2 offset);

/// The new value of an effect distance: `wanted` with each component clamped to ±`limit`, or `stored`
/// when that differs from it by less than 0.00001 in length.
engine::Vector2 ClampedDistance(engine::Vector2 stored, engine::Vector2 wanted, float limit);

/// For each vertex of stream[begin, end): appends an unchanged copy of it to the stream, then replaces it
/// by a copy moved by `offset` and coloured by `colorOf(original vertex, moved position)`. The moved
/// copies stay in front of the appended ones, so they are drawn under them.
template <class ColorOf>
void CopyUnder(std::vector<engine::UIVertex>& stream, std::size_t begin, std::size_t end, engine::Vector2 offset,
               ColorOf colorOf) {
    for (std::size_t i = begin; i < end; ++i) {
        const engine::UIVertex original = stream[i];
        stream.push_back(original);
        engine::UIVertex moved = original;
        moved.position.x += offset.x;
        moved.position.y += offset.y;
        moved.color = colorOf(original, moved.position);
        stream[i] = moved;
    }
}

}  // namespace text::detail
