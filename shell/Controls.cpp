/*
 * Finds a named object anywhere below a transform and throws a MissingReferenceFault when there is
 * none.
 */
#include "shell/Controls.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace shell {

namespace {

// Checks a child, then that child's whole subtree, before its next sibling; the starting object's
// own name is not compared.
engine::Transform* FindDescendant(const engine::GameObject& object, std::string_view name) {
    for (const auto& child : object.Children()) {
        if (child->name == name) return child->GetTransform();
        if (engine::Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Transform& RequireChild(const engine::Transform& root, std::string_view name) {
    if (engine::Transform* child = FindDescendant(*root.GetGameObject(), name)) return *child;
    throw engine::MissingReferenceFault(root.Name() + " has no child '" + std::string(name) + "'");
}

}  // namespace shell
