/*
 * Collects the children that take part, hands them to the subclass's `Arrange` with the padded
 * size, and converts its offsets back to insets from the parent's edges.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

namespace engine {

void LayoutGroup::ArrangeChildren() {
    const RectTransform* own = GetGameObject()->GetRectTransform();
    if (!own) return;
    std::vector<RectTransform*> children;
    for (const auto& child : GetGameObject()->Children()) {
        RectTransform* rect = child->GetRectTransform();
        // Tests the child's own flag, not that of its parents.
        if (rect && child->ActiveSelf()) children.push_back(rect);
    }
    const Vector2 size = own->GetRect().Size();
    Arrange(children, {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom});
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) const {
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, padding.left + offset.x, size.x);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, padding.top + offset.y, size.y);
}

// With 300 available, 200 used and a fraction of 0.5 the offset is 50; a block larger than the
// area gets a negative one.
Vector2 LayoutGroup::AlignedOffset(Vector2 available, Vector2 used) const {
    return {(available.x - used.x) * HorizontalFraction(childAlignment),
            (available.y - used.y) * VerticalFraction(childAlignment)};
}

}  // namespace engine
