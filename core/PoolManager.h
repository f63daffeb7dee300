#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "core/BaseManager.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Fault.h"

/// Named first-in first-out pools of parked, inactive objects, for the objects made often (tiles,
/// toasts, cash drops, masks, ticker lines). Pools live within one scene.
class PoolManager : public BaseManager<PoolManager> {
public:
    /// Takes an object of the pool (or makes one from the template of that name in bundle "prefab",
    /// under `parent`, by default `SceneCanvas::uiLayer`) and hands its T component to `callback` before
    /// returning. A template without a T is a fault.
    template <class T>
    void GetObj(const std::string& key, const std::function<void(T&)>& callback, engine::Transform* parent = nullptr);
    /// The same take; a missing object is made as a copy of `templateObject` under `parent`.
    engine::GameObject* GetObj(const std::string& key, const engine::GameObject& templateObject,
                               engine::Transform* parent);
    engine::GameObject* GetObj(const std::string& key, engine::Transform* parent = nullptr);
    /// Parks the object under `parent` (by default `poolRoot`), at once or `delay` − 0.01 s later. The
    /// wait is a tween sequence not tied to the object: stopping all tweens first leaves it unparked.
    void PushObj(const std::string& key, engine::GameObject* object, float delay, engine::Transform* parent = nullptr);
    /// Forgets every pool and `curObj`; the parked objects belong to the scene.
    void Clear();

    engine::WeakRef<engine::Transform> poolRoot;
    std::unordered_map<std::string, std::deque<engine::WeakRef<engine::GameObject>>> poolDic;
    engine::WeakRef<engine::GameObject> curObj;

private:
    engine::GameObject* Take(const std::string& key, engine::Transform* parent,
                             const std::function<engine::GameObject*(engine::Transform*)>& make);
    void Park(const std::string& key, engine::GameObject* object, engine::Transform* parent);
    static engine::Transform* DefaultParent();
    static engine::GameObject* MakeFromPrefab(const std::string& key, engine::Transform* parent);
};

template <class T>
void PoolManager::GetObj(const std::string& key, const std::function<void(T&)>& callback, engine::Transform* parent) {
    engine::GameObject* object = GetObj(key, parent);
    T* component = object->GetComponent<T>();
    if (!component) throw engine::Fault("pooled object '" + key + "' has no component of the asked type");
    if (callback) callback(*component);
}
