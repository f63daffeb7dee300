#pragma once

#include "engine/object/Math.h"
#include "engine/ui/Mesh.h"

/// A drop shadow: a copy of the text moved by the effect distance, coloured by its own four-corner
/// gradient and drawn under the text.
class TextShadowHandler {
public:
    bool operator==(const TextShadowHandler&) const = default;

    static constexpr float kMaxEffectDistance = 600.0f;

    bool m_UseShadow = false;
    engine::Color m_ShadowColorTopLeft = engine::Color::White();
    engine::Color m_ShadowColorTopRight = engine::Color::White();
    engine::Color m_ShadowColorBottomLeft = engine::Color::White();
    engine::Color m_ShadowColorBottomRight = engine::Color::White();
    engine::Vector2 m_VertexColorOffset{0.0f, 0.0f};

    engine::Vector2 effectDistance() const { return m_EffectDistance; }
    /// Each component clamped to ±`kMaxEffectDistance`; a change below 0.00001 in length keeps the old value.
    void effectDistance(engine::Vector2 distance);

    /// Doubles the triangle stream: the shadow copies first, then the text unchanged.
    void PopulateMesh(engine::Mesh& mesh, const engine::Rect& box) const;

private:
    engine::Vector2 m_EffectDistance{1.0f, -1.0f};
};
