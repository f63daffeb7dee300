/*
 * Recolours the mesh in place, vertex by vertex, without adding geometry.
 */
#include "text/VertexColorHandler.h"

#include <algorithm>

#include "text/detail/MeshStream.h"

void VertexColorHandler::PopulateMesh(engine::Mesh& mesh, const engine::Rect& box,
                                      const engine::Color& labelColor) const {
    if (!m_UseVertexColor || mesh.vertices.empty()) return;
    const text::detail::CornerColors corners{m_VertexTopLeft, m_VertexTopRight, m_VertexBottomLeft,
                                             m_VertexBottomRight};
    for (engine::UIVertex& vertex : mesh.vertices) {
        const engine::Color gradient = text::detail::GradientAt(corners, vertex.position, box, m_VertexColorOffset);
        engine::Color result;
        // The gradient's alpha is its weight: blue at alpha 0.25 over opaque red gives 0.75 red
        // and 0.25 blue. The larger alpha then replaces the blended one.
        if (m_VertexColorFilter == ColorFilterType::OverLap) {
            result = text::detail::Lerp(labelColor, gradient, gradient.a);
            result.a = std::max(gradient.a, labelColor.a);
        } else {
            // With the default white corners a black label turns white, 0 + 1 in each channel.
            result = {labelColor.r + gradient.r, labelColor.g + gradient.g, labelColor.b + gradient.b,
                      labelColor.a + gradient.a};
        }
        vertex.color = engine::Color32::From(result);
    }
}
