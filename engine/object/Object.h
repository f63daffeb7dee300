#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Fault.h"

namespace engine {

class GameObject;
class Transform;

/// Base of everything that lives in a scene: game objects and their components.
///
/// Every object gets an id that is never reused; the id stays checkable after the object is gone,
/// which is what `WeakRef` builds on.
class Object {
public:
    using Id = std::uint64_t;

    Object();
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    Id GetInstanceID() const { return id_; }

    /// True while the object exists: from construction until its destruction actually happens.
    static bool IsAlive(Id id);
    /// The live object with that id, or nothing.
    static Object* FindById(Id id);

    /// Destroys the object at the end of the frame (or once `delay` seconds of game time have passed);
    /// until then it is still found by lookups. A game object takes its children and components with it.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    /// Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    /// A copy is a new object with an id of its own.
    Object(const Object&);

private:
    Id id_;
};

/// A link to an object that may be destroyed while the link lives; it reads empty afterwards.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : id_(object ? object->GetInstanceID() : 0), object_(object) {}  // NOLINT: implicit on purpose

    T* Get() const { return id_ != 0 && Object::IsAlive(id_) ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Checked access: a destroyed or empty target is a fault.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.id_ == b.id_; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) throw MissingReferenceFault("the object has been destroyed or was never set");
        return *object;
    }

    Object::Id id_ = 0;
    T* object_ = nullptr;
};

}  // namespace engine
