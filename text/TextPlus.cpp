#include "text/TextPlus.h"

void TextPlus::OnEnable() {
    engine::Text::OnEnable();
    m_LocalizationTextHandler.UpdateText(*this);
}

void TextPlus::ModifyMesh(engine::Mesh& mesh) {
    const engine::Rect box = LocalRect();
    m_FontSpacingHandler.PopulateMesh(mesh);
    m_VertexColorHandler.PopulateMesh(mesh, box, color);
    m_TextShadowHandler.PopulateMesh(mesh, box);
    m_TextOutlineHandler.PopulateMesh(mesh);
}
