#pragma once

#include <optional>

#include "engine/ui/Text.h"
#include "text/FontSpacingHandler.h"
#include "text/LocalizationTextHandler.h"
#include "text/TextOutlineHandler.h"
#include "text/TextShadowHandler.h"
#include "text/VertexColorHandler.h"

/// The text label of the screen templates: the plain label plus letter spacing, a corner gradient, a
/// drop shadow and an outline, run in that order on every rebuild of the glyph mesh, and a style preset
/// taken on every enabling. Every setting comes from the template.
class TextPlus : public engine::Text {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TextPlus>(*this); }

    FontSpacingHandler m_FontSpacingHandler;
    VertexColorHandler m_VertexColorHandler;
    TextShadowHandler m_TextShadowHandler;
    TextOutlineHandler m_TextOutlineHandler;
    LocalizationTextHandler m_LocalizationTextHandler;

protected:
    void OnEnable() override;
    void ModifyMesh(engine::Mesh& mesh) override;
    /// The mesh is built again when a handler's settings changed as well.
    bool MeshIsCurrent() override;

private:
    struct Effects {
        FontSpacingHandler spacing;
        VertexColorHandler colors;
        TextShadowHandler shadow;
        TextOutlineHandler outline;
        bool operator==(const Effects&) const = default;
    };
    Effects CurrentEffects() const;

    engine::ResetOnCopy<std::optional<Effects>> builtEffects;
};
