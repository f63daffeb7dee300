/*
 * Tests a screen point against the rectangle of the mask's own object; without a RectTransform no
 * point is inside.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/HitTest.h"

namespace engine {

bool RectMask2D::Contains(Vector2 screenPoint) const {
    const RectTransform* rect = GetGameObject()->GetRectTransform();
    return rect && detail::RectContains(*rect, screenPoint);
}

}  // namespace engine
