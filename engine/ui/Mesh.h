#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Math.h"

namespace engine {

/// A colour as four 8-bit channels, the form a vertex stores.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Each channel clamped to [0, 1], times 255, rounded to the nearest integer with halves to even.
    static Color32 From(const Color& color);
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct UIVertex {
    /// In the graphic's local units, relative to its pivot.
    Vector3 position{0.0f};
    Color32 color;
    /// Texture coordinates, (0, 0) at the texture's top-left corner.
    Vector2 uv{0.0f};
};

/// Triangles of one graphic: three indices into `vertices` per triangle.
struct Mesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    /// Appends four vertices and the two triangles 0, 1, 2 and 2, 3, 0 over them.
    void AddQuad(const UIVertex& v0, const UIVertex& v1, const UIVertex& v2, const UIVertex& v3);
};

}  // namespace engine
