/*
 * Converts colours to bytes and appends quads as indexed triangles.
 */
#include "engine/ui/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// 0.5 becomes 127.5 and rounds to 128; clamping first keeps the result within a byte.
std::uint8_t ToByte(float channel) {
    // lrint rounds halves to even in the default rounding mode.
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color32 Color32::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(const UIVertex& v0, const UIVertex& v1, const UIVertex& v2, const UIVertex& v3) {
    // Taken before the insert: with 4 vertices present, the new indices are 4, 5, 6, 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {v0, v1, v2, v3});
    for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + corner);
}

}  // namespace engine
