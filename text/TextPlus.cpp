/*
 * Applies the style preset after the base enabling and runs the mesh effects, recording their
 * settings to detect later changes.
 */
#include "text/TextPlus.h"

void TextPlus::OnEnable() {
    engine::Text::OnEnable();
    m_LocalizationTextHandler.UpdateText(*this);
}

TextPlus::Effects TextPlus::CurrentEffects() const {
    return {m_FontSpacingHandler, m_VertexColorHandler, m_TextShadowHandler, m_TextOutlineHandler};
}

bool TextPlus::MeshIsCurrent() {
    return Text::MeshIsCurrent() && *builtEffects == CurrentEffects();
}

void TextPlus::ModifyMesh(engine::Mesh& mesh) {
    *builtEffects = CurrentEffects();
    const engine::Rect box = LocalRect();
    m_FontSpacingHandler.PopulateMesh(mesh);
    // The gradient recolours the whole mesh, so it must run before the shadow adds its copies.
    m_VertexColorHandler.PopulateMesh(mesh, box, color);
    m_TextShadowHandler.PopulateMesh(mesh, box);
    m_TextOutlineHandler.PopulateMesh(mesh);
}
