/*
 * Works out an interface rectangle from its parent's rectangle, the anchors and the size offset.
 * Nothing derived is stored: GetRect and LocalPosition ask the parent each time, up the chain, so
 * a parent's resize shows at the next read. The setters solve the same formulas backwards for
 * sizeDelta or anchoredPosition.
 */
#include "engine/object/RectTransform.h"

#include <algorithm>

namespace engine {

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // With a parent 800 wide, anchors 0 to 1 and sizeDelta -20, the width is 780. Equal anchors
    // cancel the parent's part, leaving sizeDelta as the size.
    const Vector2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::WorldRect() const {
    const Rect local = GetRect();
    const Vector3 a = TransformPoint({local.x, local.y, 0.0f});
    const Vector3 b = TransformPoint({local.x + local.width, local.y + local.height, 0.0f});
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    // Minimum and maximum keep the size non-negative when a negative scale swaps the corners.
    return {left, bottom, std::max(a.x, b.x) - left, std::max(a.y, b.y) - bottom};
}

Vector3 RectTransform::LocalPosition() const {
    return LocalPositionIn(ParentRect());
}

Vector3 RectTransform::LocalPositionIn(const Rect& parent) const {
    const Vector2 anchorReference = parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    const Vector2 position = anchorReference + anchoredPosition;
    return {position.x, position.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector3 current = LocalPosition();
    anchoredPosition += Vector2(position.x - current.x, position.y - current.y);
    localZ_ = position.z;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Rect parent = ParentRect();
    // Inverse of RectIn: a size of 300 in a parent 800 wide with anchors 0 to 0.5 gives 300 - 400
    // = -100.
    sizeDelta[i] = size - parent.Size()[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin[i] = anchor;
    anchorMax[i] = anchor;
    sizeDelta[i] = size;
    // For the right edge with inset 10, size 100 and pivot 0.5 this gives -60; the right side then
    // lies at -60 + 50 = -10.
    anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - pivot[i]) : inset + size * pivot[i];
}

}  // namespace engine
