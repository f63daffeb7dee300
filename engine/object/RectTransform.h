#pragma once

#include "engine/object/Transform.h"

namespace engine {

/// The transform of an interface object: a rectangle placed by anchors in its parent's rectangle.
/// The pivot's position relative to the anchors (`anchoredPosition`) is what is kept when the
/// parent's size changes.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    /// The rectangle in local units, relative to the pivot.
    Rect GetRect() const;
    /// The rectangle in world units (screen pixels for interface objects), ignoring rotation.
    Rect WorldRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

protected:
    Vector3 LocalPositionIn(const Rect& parentRect) const override;
    Rect RectIn(const Rect& parentRect) const override;

private:
    Rect ParentRect() const;
    float localZ_ = 0.0f;
};

}  // namespace engine
