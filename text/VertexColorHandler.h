#pragma once

#include "engine/object/Math.h"
#include "engine/ui/Mesh.h"

/// A four-corner colour gradient over the label's rectangle, added to or laid over the label's colour.
class VertexColorHandler {
public:
    bool operator==(const VertexColorHandler&) const = default;

    enum class ColorFilterType { Additive = 0, OverLap = 1 };

    bool m_UseVertexColor = false;
    ColorFilterType m_VertexColorFilter = ColorFilterType::Additive;
    engine::Color m_VertexTopLeft = engine::Color::White();
    engine::Color m_VertexTopRight = engine::Color::White();
    engine::Color m_VertexBottomLeft = engine::Color::White();
    engine::Color m_VertexBottomRight = engine::Color::White();
    /// Bias of the gradient along x and y.
    engine::Vector2 m_VertexColorOffset{0.0f, 0.0f};

    /// Recolours every vertex from its position in `box` and the label's colour `labelColor`; colours of
    /// inline tags are replaced too.
    void PopulateMesh(engine::Mesh& mesh, const engine::Rect& box, const engine::Color& labelColor) const;
};
