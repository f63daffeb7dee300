/*
 * Switches a behaviour between running and stopped, and hands its routines and delayed calls to
 * the current object tree. enabled_ holds what was asked for and running_ what is in effect; they
 * differ while the object is inactive or not yet awakened. Delayed calls are filed under the
 * behaviour's instance id.
 */
#include "engine/object/Behaviour.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectTree.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Guard.h"

namespace engine {

// Only enabled_ is copied. The lifecycle flags and list slots keep their defaults, so the copy
// does not pass for awakened or claim the original's places in the frame lists.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* object = GetGameObject();
    // The new flag is kept even when nothing can start or stop now.
    if (!object || !awakened_ || !object->ActiveInHierarchy()) return;
    if (enabled) {
        StartRunning();
    } else {
        StopRunning();
    }
}

void Behaviour::StartRunning() {
    if (running_) return;
    // Set before OnEnable, so that a SetEnabled(false) made inside it finds the behaviour running
    // and stops it.
    running_ = true;
    ObjectTree::Current().OnBehaviourRunning(*this);
    RunGuarded(Name(), "OnEnable", [this] { OnEnable(); });
}

void Behaviour::StopRunning() {
    if (!running_) return;
    // Cleared before OnDisable, so a nested stop returns at once.
    running_ = false;
    ObjectTree::Current().OnBehaviourStopped(*this);
    RunGuarded(Name(), "OnDisable", [this] { OnDisable(); });
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    const GameObject* object = GetGameObject();
    // On a hidden object it would run unseen: refused, and its frame is dropped unrun.
    if (!object || !object->ActiveInHierarchy()) {
        Debug::LogError("a routine cannot start on '" + Name() + "': its object is inactive");
        return {};
    }
    return ObjectTree::Current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId coroutine) {
    ObjectTree::Current().StopRoutine(coroutine.id);
}

void Behaviour::StopAllCoroutines() {
    ObjectTree::Current().StopRoutinesOf(GetInstanceID());
}

void Behaviour::Invoke(std::string name, std::function<void()> action, float seconds) {
    ObjectTree::Current().AddDelayedCall(GetInstanceID(), std::move(name), std::move(action), seconds);
}

void Behaviour::CancelInvoke(std::string_view name) {
    const std::string key(name);
    // The pointer picks one name; the overload without a name passes null instead.
    ObjectTree::Current().CancelDelayedCalls(GetInstanceID(), &key);
}

void Behaviour::CancelInvoke() {
    ObjectTree::Current().CancelDelayedCalls(GetInstanceID(), nullptr);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return ObjectTree::Current().HasDelayedCall(GetInstanceID(), name);
}

}  // namespace engine
