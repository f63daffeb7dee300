#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/object/Object.h"

namespace engine {

class Behaviour;
class CloneMap;

/// A part of a game object. The object owns its components; a component observes its object.
class Component : public Object {
public:
    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    /// The object's name (components have none of their own).
    const std::string& Name() const;

    template <class T>
    T* GetComponent() const;

    virtual Behaviour* AsBehaviour() { return nullptr; }

    /// A copy of this component for `Instantiate`: every field copied, run-time state fresh. Each concrete
    /// component overrides it with `return std::make_unique<Self>(*this);`.
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// After a tree is cloned, pointers into the original tree are moved into the copy here.
    virtual void RemapReferences(const CloneMap& map);

protected:
    Component() = default;
    Component(const Component& other);

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

/// Original object → its copy, for one `Instantiate`.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }
    Object* Find(const Object* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }
    /// Points `pointer` at the copy when it points into the cloned tree; leaves it otherwise.
    template <class T>
    void Remap(T*& pointer) const {
        if (Object* copy = Find(pointer)) pointer = static_cast<T*>(copy);
    }
    template <class T>
    void Remap(WeakRef<T>& ref) const {
        T* target = ref.Get();
        Remap(target);
        ref = WeakRef<T>(target);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
