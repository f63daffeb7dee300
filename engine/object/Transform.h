#pragma once

#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace engine {

/// Position, rotation and scale of an object relative to its parent; the hierarchy is read and
/// changed through it. World space of interface objects is screen pixels.
class Transform : public Component {
public:
    Transform() = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Transform>(*this); }

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    /// Angles set here read back exactly as set, wrapped into [0, 360) per axis.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 LocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    Transform* Parent() const;
    /// Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    /// Null when `index` is out of range.
    Transform* GetChild(int index) const;
    /// A descendant by name or by path "A/B/C"; null when there is none.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    /// The local position and the own rectangle, given the parent's rectangle (empty above a plain
    /// transform): what a world matrix needs of each level, so it is worked out top-down in one pass.
    virtual Vector3 LocalPositionIn(const Rect& /*parentRect*/) const { return localPosition_; }
    virtual Rect RectIn(const Rect& /*parentRect*/) const { return {}; }

private:
    struct Placement {
        Matrix4 toWorld;
        Rect rect;
    };
    Placement WorldPlacement() const;
    Matrix4 LocalMatrixAt(Vector3 position) const;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // Kept beside the rotation: a round trip through the quaternion drifts (210 reads 209.99998).
    Vector3 localEulerAngles_{0.0f};
    Vector3 localScale_{1.0f};
};

}  // namespace engine
