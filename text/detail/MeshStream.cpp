/*
 * Holds the mesh and colour arithmetic that the text effects share. An effect expands the indexed
 * mesh to a plain triangle stream, edits that, and has it indexed again; gradients are sampled per
 * position.
 */
#include "text/detail/MeshStream.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace text::detail {

namespace {

/// Place of `value` between `low` and `high`, clamped to [0, 1]; 0 when the two are equal.
float Across(float value, float low, float high) {
    return high == low ? 0.0f : std::clamp((value - low) / (high - low), 0.0f, 1.0f);
}

// A weight of 0.5 becomes 0.25 with offset 0.5, and 0.75 with offset -0.5. Offsets beyond ±1 can
// leave [0, 1]; Lerp clamps the result.
float Biased(float weight, float offset) {
    return offset > 0.0f ? weight - offset * weight : weight - offset * (1.0f - weight);
}

}  // namespace

std::vector<engine::UIVertex> TriangleStream(const engine::Mesh& mesh) {
    std::vector<engine::UIVertex> stream;
    stream.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices) stream.push_back(mesh.vertices[index]);
    return stream;
}

void SetTriangles(engine::Mesh& mesh, std::vector<engine::UIVertex> stream) {
    mesh.Clear();
    // A quad has 6 stream vertices but 4 distinct ones, hence two thirds.
    mesh.vertices.reserve(stream.size() * 2 / 3);
    mesh.indices.reserve(stream.size());
    const auto same = [](const engine::UIVertex& a, const engine::UIVertex& b) {
        return a.position == b.position && a.color == b.color && a.uv == b.uv;
    };
    // One or two vertices left over at the end form no triangle and are dropped.
    for (std::size_t first = 0; first + 3 <= stream.size(); first += 3) {
        // The triangle before is the last three indices written.
        const std::size_t before = mesh.indices.size();
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            auto index = static_cast<std::uint32_t>(mesh.vertices.size());
            // The first triangle has none before it, so the range is empty. For a quad streamed as
            // A B C, C D A, the second triangle finds C and A and adds D, giving indices 0 1 2 2 3
            // 0.
            for (std::size_t i = before >= 3 ? before - 3 : before; i < before; ++i) {
                if (same(mesh.vertices[mesh.indices[i]], stream[corner])) {
                    index = mesh.indices[i];
                    break;
                }
            }
            // An index still equal to the vertex count means that no match was found.
            if (index == mesh.vertices.size()) mesh.vertices.push_back(stream[corner]);
            mesh.indices.push_back(index);
        }
    }
}

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    const float weight = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * weight, a.g + (b.g - a.g) * weight, a.b + (b.b - a.b) * weight,
            a.a + (b.a - a.a) * weight};
}

engine::Color GradientAt(const CornerColors& corners, engine::Vector3 position, const engine::Rect& box,
                         engine::Vector2 offset) {
    const engine::Vector2 min = box.Min();
    const engine::Vector2 max = box.Max();
    const float u = Biased(Across(position.x, min.x, max.x), offset.x);
    const float v = Biased(Across(position.y, min.y, max.y), offset.y);
    // Blends along x on both edges first, then between them along y.
    const engine::Color bottom = Lerp(corners.bottomLeft, corners.bottomRight, u);
    const engine::Color top = Lerp(corners.topLeft, corners.topRight, u);
    return Lerp(bottom, top, v);
}

engine::Vector2 ClampedDistance(engine::Vector2 stored, engine::Vector2 wanted, float limit) {
    const engine::Vector2 clamped{std::clamp(wanted.x, -limit, limit), std::clamp(wanted.y, -limit, limit)};
    const engine::Vector2 change = clamped - stored;
    // The limit is 0.00001 squared, which saves the root. The clamped value is compared, so a
    // stored 600 stays when 900 is wanted.
    return glm::dot(change, change) < 1e-10f ? stored : clamped;
}

}  // namespace text::detail
