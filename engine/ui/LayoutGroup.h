#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

/// Base of the layout groups: places the active children of its object by sibling order inside its
/// padded rectangle, once when enabled and again every frame before drawing, so moved, added, hidden or
/// resized children are followed. Inactive children take no place.
class LayoutGroup : public Behaviour {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Padding padding;
    /// Where the block of children sits in the padded rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void ArrangeChildren();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    void OnEnable() override { ArrangeChildren(); }
    void LateUpdate() override { ArrangeChildren(); }

    /// Places `children` (active, in sibling order) in a padded area of the given size.
    virtual void Arrange(const std::vector<RectTransform*>& children, Vector2 area) = 0;
    /// Puts a child's top-left corner `offset` from the padded area's top-left corner (y down), sized `size`.
    void Place(RectTransform& child, Vector2 offset, Vector2 size) const;
    /// Offset (y down) of a block of `used` size aligned by `childAlignment` in an area of `available` size.
    Vector2 AlignedOffset(Vector2 available, Vector2 used) const;
};

}  // namespace engine
