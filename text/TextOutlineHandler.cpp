/*
 * Builds the outline by running the shared copy step four times over an expanded triangle stream.
 */
#include "text/TextOutlineHandler.h"

#include "text/detail/MeshStream.h"

void TextOutlineHandler::EffectDistance(engine::Vector2 distance) {
    m_EffectDistance = text::detail::ClampedDistance(m_EffectDistance, distance, kMaxEffectDistance);
}

void TextOutlineHandler::PopulateMesh(engine::Mesh& mesh) const {
    if (!m_UseOutline) return;
    std::vector<engine::UIVertex> stream = text::detail::TriangleStream(mesh);
    const std::size_t count = stream.size();
    // Room for the text and four copies: 6 vertices become 30.
    stream.reserve(5 * count);
    const engine::Color32 tone = engine::Color32::From(m_EffectColor);
    const auto colorOf = [tone](const engine::UIVertex& original, engine::Vector3) {
        engine::Color32 color = tone;
        // The glyph's own alpha scales the outline: 128 × 128 / 255 gives 64, so faded text has a
        // faded outline.
        color.a = static_cast<std::uint8_t>(tone.a * original.color.a / 255);
        return color;
    };
    const float dx = m_EffectDistance.x;
    const float dy = m_EffectDistance.y;
    // Each step moves the block of originals the step before appended, so the text ends up last.
    const engine::Vector2 offsets[] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
    // With 6 vertices, step 0 moves 0 to 5 and appends the originals at 6 to 11, which step 1
    // moves.
    for (std::size_t step = 0; step < 4; ++step) {
        text::detail::CopyUnder(stream, step * count, (step + 1) * count, offsets[step], colorOf);
    }
    text::detail::SetTriangles(mesh, std::move(stream));
}
