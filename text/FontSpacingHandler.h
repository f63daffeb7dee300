#pragma once

#include "engine/ui/Mesh.h"

/// Letter spacing: glyph q of the text (counted over every line) moves right by q × `m_TextSpacing`.
class FontSpacingHandler {
public:
    bool operator==(const FontSpacingHandler&) const = default;

    bool m_UseTextSpacing = false;
    /// Extra horizontal offset per glyph, in the label's local units.
    float m_TextSpacing = 1.0f;

    /// Rewrites the plain glyph mesh (four vertices and six indices per quad) in place.
    void PopulateMesh(engine::Mesh& mesh) const;
};
