#pragma once

#include "engine/object/Math.h"

namespace engine {
class RectTransform;
}

namespace engine::detail {

/// Whether a world point (screen pixels) lies in the rectangle, with the rotation and scale of its whole
/// chain of parents; a rectangle scaled to nothing contains no point.
bool RectContains(const RectTransform& rect, Vector2 worldPoint);

}  // namespace engine::detail
