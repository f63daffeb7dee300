#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// A text label. With rich text, `<color=name|#RRGGBB|#RRGGBBAA>…</color>` colours its part of the text
/// (tags nest; a tag that does not parse is shown as written); `\n` breaks the line.
///
/// The glyph mesh has one quad per character, spaces included; markup and line breaks make none. A quad's
/// vertices are its top-left, top-right, bottom-right and bottom-left corners, and its indices 0, 1, 2,
/// 2, 3, 0. A glyph takes the colour of its innermost tag, or the label's colour; a tag's alpha is
/// multiplied by the label's, so fading the label fades the tagged parts too.
class Text : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

    std::string text;
    /// A name the font provider knows; empty for its default font.
    std::string font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    /// Breaks lines that would leave the rectangle, after the last space where there is one.
    bool wrap = true;

protected:
    void OnPopulateMesh(Mesh& mesh) final;
    /// Runs after every rebuild of the glyph mesh and may rewrite it; what it leaves is what gets drawn.
    /// Every rebuild starts again from the plain glyph mesh.
    virtual void ModifyMesh(Mesh& /*mesh*/) {}

private:
    void BuildGlyphMesh(Mesh& mesh);
};

}  // namespace engine
