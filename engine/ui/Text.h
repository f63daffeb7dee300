#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

/// A text label. With rich text, `<color=name|#RRGGBB|#RRGGBBAA>…</color>` colours its part of the text
/// (tags nest; a tag that does not parse is shown as written); `\n` breaks the line. A paragraph holding
/// Arabic is broken into lines in reading order, then each line is drawn in display order.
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
    /// Draws at the largest size from `fontSize` down to `resizeTextMinSize` at which the text fits its
    /// rectangle (at the smallest size if none does), so a long translation or amount stays inside.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    /// The size the current mesh was laid out at: `fontSize`, or the size best fit chose.
    int DrawnFontSize() const { return *built_ ? (*built_)->drawnSize : fontSize; }

protected:
    void OnPopulateMesh(Mesh& mesh) final;
    /// Runs after every rebuild of the glyph mesh and may rewrite it; what it leaves is what gets drawn.
    /// Every rebuild starts again from the plain glyph mesh. The mesh is rebuilt when the text, font, size,
    /// alignment, spacing, rich-text or wrap setting, colour or rectangle changed since the last build, or
    /// after `SetMeshDirty`.
    virtual void ModifyMesh(Mesh& /*mesh*/) {}
    /// Has the next draw rebuild the mesh: for a subclass whose `ModifyMesh` reads fields of its own.
    void SetMeshDirty() { *built_ = std::nullopt; }
    /// A subclass whose `ModifyMesh` reads settings of its own adds them here.
    bool MeshIsCurrent() override;

private:
    /// What the last mesh was built from.
    struct Layout {
        std::string text;
        std::string font;
        const Font* face = nullptr;
        std::uint64_t placementVersion = 0;
        int fontSize = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 0.0f;
        bool supportRichText = false;
        bool wrap = false;
        bool resizeTextForBestFit = false;
        int resizeTextMinSize = 0;
        int drawnSize = 0;
        Color color;
        Rect area;
    };

    void RememberLayout();
    void BuildGlyphMesh(Mesh& mesh);

    ResetOnCopy<std::optional<Layout>> built_;
};

}  // namespace engine
