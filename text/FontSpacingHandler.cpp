/*
 * Spreads glyph quads sideways, reading from an unrolled copy of the triangles and writing back to
 * the mesh's own vertices.
 */
#include "text/FontSpacingHandler.h"

#include "text/detail/MeshStream.h"

void FontSpacingHandler::PopulateMesh(engine::Mesh& mesh) const {
    if (!m_UseTextSpacing || mesh.vertices.empty()) return;
    const std::vector<engine::UIVertex> stream = text::detail::TriangleStream(mesh);
    // Six entries or fewer are at most quad 0, whose shift is zero.
    if (stream.size() < 7) return;
    // Stream positions 3 and 5 of a quad repeat its vertices 2 and 0; position 4 is its vertex 3.
    for (std::size_t i = 6; i < stream.size(); ++i) {
        const std::size_t quad = i / 6;
        const std::size_t corner = i % 6;
        if (corner == 3 || corner == 5) continue;
        engine::UIVertex vertex = stream[i];
        vertex.position.x += m_TextSpacing * static_cast<float>(quad);
        // Entry 10 is quad 1, corner 4, and so goes to vertex 4 × 1 + 3 = 7.
        mesh.vertices[4 * quad + (corner == 4 ? 3 : corner)] = vertex;
    }
}
