#include "engine/ui/HitTest.h"

#include <cmath>

#include "engine/object/RectTransform.h"

namespace engine::detail {

bool RectContains(const RectTransform& rect, Vector2 worldPoint) {
    const Matrix4 toWorld = rect.LocalToWorldMatrix();
    // Objects scaled to zero (pooled, popping in) have no inverse.
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) return false;
    const Vector4 local = glm::inverse(toWorld) * Vector4(worldPoint, 0.0f, 1.0f);
    return rect.GetRect().Contains({local.x, local.y});
}

}  // namespace engine::detail
