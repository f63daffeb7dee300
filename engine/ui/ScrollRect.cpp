/*
 * Scrolls the content vertically by computing its position in the viewport's local space and
 * converting back to world space. Drag and wheel both go through MoveContentTo, which ends in
 * Clamp, and LateUpdate clamps again. OnDrag measures from what OnBeginDrag stored, so a drag has
 * to begin there.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

namespace engine {

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

RectTransform& ScrollRect::View() const {
    RectTransform* view = viewport.Get();
    if (!view) view = GetGameObject()->GetRectTransform();
    if (!view) throw Fault("the scroll rect on '" + Name() + "' has no viewport");
    return *view;
}

RectTransform& ScrollRect::Content() const {
    if (!content) throw Fault("the scroll rect on '" + Name() + "' has no content");
    return *content;
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
    const RectTransform& view = View();
    dragStart_->pointer = view.InverseTransformPoint({pointer.position, 0.0f});
    dragStart_->content = view.InverseTransformPoint(Content().Position());
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    // Movement counts from the start of the drag, not from the previous event: a pointer pulled 50
    // units past the end has to come back 50 before the content moves again.
    const float moved = View().InverseTransformPoint({pointer.position, 0.0f}).y - dragStart_->pointer.y;
    MoveContentTo(dragStart_->content + Vector3(0.0f, moved, 0.0f));
}

void ScrollRect::OnScroll(const PointerEventData& pointer) {
    const Vector3 at = View().InverseTransformPoint(Content().Position());
    MoveContentTo(at - Vector3(0.0f, pointer.scrollDelta.y * scrollSensitivity, 0.0f));
}

void ScrollRect::MoveContentTo(Vector3 at) {
    Content().SetPosition(View().TransformPoint(at));
    Clamp();
}

void ScrollRect::LateUpdate() {
    // Content() throws when nothing is assigned, so a scroll rect without content skips the clamp
    // here.
    if (content) Clamp();
}

void ScrollRect::Clamp() {
    const RectTransform& view = View();
    RectTransform& list = Content();
    const Rect box = list.GetRect();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    // All four corners are measured because a rotated content can have any of them highest or
    // lowest in the viewport's space.
    for (const Vector2 corner :
         {box.Min(), box.Max(), Vector2(box.x, box.y + box.height), Vector2(box.x + box.width, box.y)}) {
        const float y = view.InverseTransformPoint(list.TransformPoint({corner, 0.0f})).y;
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    const Rect visible = view.GetRect();
    const float visibleTop = visible.y + visible.height;
    float offset = 0.0f;
    // With 0 to 100 visible, content from -150 to 50 leaves a gap above and moves up 50; content
    // from 20 to 300 leaves one below and moves down 20.
    if (top - bottom <= visible.height || top < visibleTop) {
        offset = visibleTop - top;
    } else if (bottom > visible.y) {
        offset = visible.y - bottom;
    }
    // A view scaled to nothing has no inside to clamp to.
    if (offset == 0.0f || !std::isfinite(offset)) return;
    const Vector3 at = view.InverseTransformPoint(list.Position()) + Vector3(0.0f, offset, 0.0f);
    list.SetPosition(view.TransformPoint(at));
}

}  // namespace engine
