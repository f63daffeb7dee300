#pragma once

#include "engine/object/Math.h"
#include "engine/ui/Mesh.h"

/// A four-way outline: four copies of the text (the shadow included) moved by (±x, ±y) of the effect
/// distance in the effect colour, drawn under it.
class TextOutlineHandler {
public:
    bool operator==(const TextOutlineHandler&) const = default;

    static constexpr float kMaxEffectDistance = 600.0f;

    bool m_UseOutline = false;
    engine::Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};

    engine::Vector2 EffectDistance() const { return m_EffectDistance; }
    /// Each component clamped to ±`kMaxEffectDistance`; a change below 0.00001 in length keeps the old value.
    void EffectDistance(engine::Vector2 distance);

    /// Multiplies the triangle stream by five: the copies moved by (x, y), (x, −y), (−x, y), (−x, −y), then
    /// the stream unchanged.
    void PopulateMesh(engine::Mesh& mesh) const;

private:
    engine::Vector2 m_EffectDistance{1.0f, -1.0f};
};
