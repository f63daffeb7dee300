/*
 * Rebuilds a graphic's mesh on demand through the subclass's `OnPopulateMesh`, and tests the
 * pointer against its rectangle and the masks above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

const Mesh& Graphic::GetMesh() {
    if (MeshIsCurrent()) return *mesh_;
    // Populating may append, as `Mesh::AddQuad` does, so the previous triangles must go first.
    mesh_->Clear();
    OnPopulateMesh(*mesh_);
    return *mesh_;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    const RectTransform* rect = GetGameObject()->GetRectTransform();
    if (!rect || !detail::RectContains(*rect, screenPoint)) return false;
    // Starts at the graphic's own object, so a mask beside it clips too.
    for (const GameObject* object = GetGameObject(); object; object = object->Parent()) {
        const auto* mask = object->GetComponent<RectMask2D>();
        if (mask && mask->IsActiveAndEnabled() && !mask->Contains(screenPoint)) return false;
    }
    return true;
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = GetGameObject()->GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

}  // namespace engine
