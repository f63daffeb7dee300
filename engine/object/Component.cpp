/*
 * Finds a component's transform and name through its game object, giving null and an empty name
 * while it has none.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

// The copy starts without a game object; gameObject_ is not taken over.
Component::Component(const Component& other) : Object(other) {}

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

const std::string& Component::Name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

void Component::RemapReferences(const CloneMap& /*map*/) {}

}  // namespace engine
