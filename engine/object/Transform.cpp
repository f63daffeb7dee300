/*
 * Turns local position, rotation and scale into world space and back, and edits the hierarchy
 * through the owning game object. World values are not cached: each query climbs to the root and
 * multiplies the matrices on the way down, so a change to a parent needs no notification.
 * Positions go through the overridable LocalPosition and SetLocalPosition, which lets a rectangle
 * derive its own from anchors.
 */
#include "engine/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/GameObject.h"

namespace engine {

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    localEulerAngles_ = QuaternionToEuler(rotation);
}

Vector3 Transform::LocalEulerAngles() const {
    return localEulerAngles_;
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = EulerToQuaternion(degrees);
    // The given angles are kept, merely wrapped, so -90 reads back as 270. Deriving them from the
    // quaternion could return a different triple for the same rotation.
    localEulerAngles_ = WrapDegrees(degrees);
}

// A point is scaled, then rotated, then moved. With scale 2, a quarter turn about z and position
// (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
Matrix4 Transform::LocalMatrixAt(Vector3 position) const {
    Matrix4 matrix = glm::translate(Matrix4(1.0f), position);
    matrix *= glm::mat4_cast(localRotation_);
    return glm::scale(matrix, localScale_);
}

Matrix4 Transform::LocalMatrix() const {
    return LocalMatrixAt(LocalPosition());
}

// Each level's rectangle comes from its parent's, once: asking every level for its own local matrix
// would work out the rectangles above it again, quadratic in depth.
Transform::Placement Transform::WorldPlacement() const {
    const Transform* parent = Parent();
    const Placement above = parent ? parent->WorldPlacement() : Placement{Matrix4(1.0f), Rect{}};
    return {above.toWorld * LocalMatrixAt(LocalPositionIn(above.rect)), RectIn(above.rect)};
}

Matrix4 Transform::LocalToWorldMatrix() const {
    return WorldPlacement().toWorld;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // The fourth component of 1 makes the translation count.
    return Vector3(LocalToWorldMatrix() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return Vector3(glm::inverse(LocalToWorldMatrix()) * Vector4(worldPoint, 1.0f));
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

Transform* Transform::Parent() const {
    const GameObject* parent = GetGameObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Must be read before the move, which changes the chain of parents it is computed from.
    const Matrix4 world = LocalToWorldMatrix();
    GetGameObject()->MoveTo(parent ? parent->GetGameObject() : nullptr, -1);
    if (!worldPositionStays) return;
    const Transform* newParent = Parent();
    // World equals parent times local, so the inverse of the new parent's matrix gives the local
    // matrix that keeps the object in place.
    const Matrix4 local = newParent ? glm::inverse(newParent->LocalToWorldMatrix()) * world : world;
    // Decompose assuming no shear, which holds for every tree the game builds.
    const Vector3 axisX{local[0]};
    const Vector3 axisY{local[1]};
    const Vector3 axisZ{local[2]};
    // Without shear, the first three columns are the rotated axes stretched by the scale: their
    // lengths are the scale, and dividing by it leaves pure rotation.
    const Vector3 scale{glm::length(axisX), glm::length(axisY), glm::length(axisZ)};
    const glm::mat3 rotation{axisX / scale.x, axisY / scale.y, axisZ / scale.z};
    localScale_ = scale;
    SetLocalRotation(glm::quat_cast(rotation));
    // A rectangle converts this through its parent's rectangle, so it has to come after the move.
    SetLocalPosition(Vector3{local[3]});
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject()->Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject()->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
    const GameObject* current = GetGameObject();
    // "Panel/Title" looks for a child "Panel", then for "Title" inside it. An empty path gives
    // this transform itself. The first child with a matching name is taken without backtracking,
    // so a later sibling of the same name is not searched.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->Children()) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current->GetTransform();
}

int Transform::GetSiblingIndex() const {
    const GameObject* self = GetGameObject();
    const auto& siblings = self->SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GetGameObject()->MoveTo(GetGameObject()->Parent(), index);
}

void Transform::SetAsLastSibling() {
    // The list includes this object, so the last of four siblings has index 3.
    SetSiblingIndex(static_cast<int>(GetGameObject()->SiblingList().size()) - 1);
}

}  // namespace engine
