/*
 * Puts a gradient-coloured copy of the triangles under the text.
 */
#include "text/TextShadowHandler.h"

#include "text/detail/MeshStream.h"

void TextShadowHandler::effectDistance(engine::Vector2 distance) {
    m_EffectDistance = text::detail::ClampedDistance(m_EffectDistance, distance, kMaxEffectDistance);
}

void TextShadowHandler::PopulateMesh(engine::Mesh& mesh, const engine::Rect& box) const {
    if (!m_UseShadow) return;
    std::vector<engine::UIVertex> stream = text::detail::TriangleStream(mesh);
    const std::size_t count = stream.size();
    // One growth for the copy step, which appends `count` vertices.
    stream.reserve(2 * count);
    const text::detail::CornerColors corners{m_ShadowColorTopLeft, m_ShadowColorTopRight, m_ShadowColorBottomLeft,
                                             m_ShadowColorBottomRight};
    // The colour is taken at the moved position, and the glyph's own colour and alpha are ignored.
    // With no colour offset, a shadow past the box keeps the edge's colour.
    text::detail::CopyUnder(stream, 0, count, m_EffectDistance, [&](const engine::UIVertex&, engine::Vector3 moved) {
        return engine::Color32::From(text::detail::GradientAt(corners, moved, box, m_VertexColorOffset));
    });
    text::detail::SetTriangles(mesh, std::move(stream));
}
