#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"

namespace engine {

/// A component with a lifecycle, routines and delayed calls; the base of every scripted component.
///
/// Call order, per component: `Awake` when its object is first active in the scene, then `OnEnable`;
/// `Start` once before its first `FixedUpdate` or `Update`; `FixedUpdate` at each fixed step,
/// `Update` and `LateUpdate` once per frame; `OnDisable` when it or an ancestor is deactivated and
/// before destruction; `OnDestroy` on destruction (only when `Awake` ran). A fault thrown by any of
/// them is logged and ends only that call.
class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() override { return this; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Runs the routine at once up to its first wait. It stops when it ends, when stopped, or when
    /// this behaviour's object is deactivated or destroyed. On an inactive object it is a logged error
    /// and the routine never runs (the handle is empty).
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId coroutine);
    void StopAllCoroutines();

    /// Calls `action` after `seconds` of game time. Dropped when this behaviour is destroyed.
    void Invoke(std::string name, std::function<void()> action, float seconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ObjectTree;
    friend class GameObject;

    /// Joins the frame lists, then `OnEnable`; nothing when already running.
    void StartRunning();
    /// Leaves the frame lists, then `OnDisable`; nothing when not running.
    void StopRunning();

    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool running_ = false;  // OnEnable ran and OnDisable has not
    int updateSlot_ = -1;
    int startSlot_ = -1;
};

}  // namespace engine
