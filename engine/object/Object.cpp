/*
 * Keeps the registry that maps each object's id to its address and offers the destruction entry
 * points. Construction enters an object and the base destructor removes it, so an id counts as
 * alive until the object's memory is really being released. Destroy only queues the id with the
 * object tree, while DestroyImmediate does the work before returning.
 */
#include "engine/object/Object.h"

#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectTree.h"

namespace engine {

namespace {

std::unordered_map<Object::Id, Object*>& LiveObjects() {
    static std::unordered_map<Object::Id, Object*> live;
    return live;
}

Object::Id NextId() {
    static Object::Id next = 1;
    return next++;
}

}  // namespace

Object::Object() : id_(NextId()) {
    LiveObjects().emplace(id_, this);
}

// Delegates to the default constructor, so a copy registers itself under a fresh id.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    LiveObjects().erase(id_);
}

bool Object::IsAlive(Id id) {
    return LiveObjects().contains(id);
}

Object* Object::FindById(Id id) {
    const auto it = LiveObjects().find(id);
    return it == LiveObjects().end() ? nullptr : it->second;
}

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    ObjectTree::Current().QueueDestroy(object->id_, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (gameObject->destroying_) return;
        gameObject->RunDestruction();
        // Held until the end of this block, so the object is freed only after its destruction
        // steps have run.
        auto owned = gameObject->DetachFromParent();
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->GetGameObject()->DestroyComponent(component);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject) {
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->GetGameObject();
    }
    if (!gameObject) return;
    while (gameObject->Parent()) gameObject = gameObject->Parent();
    gameObject->surviveSceneLoad_ = true;
}

}  // namespace engine
