/*
 * Hands out and takes back reusable objects by name. Both GetObj overloads here go through Take,
 * which prefers a parked object and otherwise calls the maker it was given; PushObj ends in Park,
 * which hides the object and queues it for a later Take. The pools hold weak references, so an
 * object destroyed while parked is noticed only when Take reaches it.
 */
#include "core/PoolManager.h"

#include "core/AssetBundleMgr.h"
#include "core/SceneCanvas.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Sequence.h"

engine::Transform* PoolManager::DefaultParent() {
    engine::GameObject* layer = SceneCanvas::Current().uiLayer.Get();
    return layer ? layer->GetTransform() : nullptr;
}

// The pool's key is also the template's name in the bundle.
engine::GameObject* PoolManager::MakeFromPrefab(const std::string& key, engine::Transform* parent) {
    return AssetBundleMgr::GetInstance().GetObject<engine::Prefab>("prefab", key).Instantiate(parent);
}

engine::GameObject* PoolManager::Take(const std::string& key, engine::Transform* parent,
                                      const std::function<engine::GameObject*(engine::Transform*)>& make) {
    engine::GameObject* object = nullptr;
    // Looking up with find keeps a mere request from creating an empty pool.
    if (const auto it = poolDic.find(key); it != poolDic.end()) {
        auto& parked = it->second;
        // Objects that went with their scene are skipped, not handed out.
        while (!object && !parked.empty()) {
            object = parked.front().Get();
            parked.pop_front();
        }
    }
    if (!object) object = make(parent);
    curObj = object;
    object->SetActive(true);
    // A newly made object is normally under the parent already; this moves one that comes from the
    // parking place.
    if (object->GetTransform()->Parent() != parent) object->GetTransform()->SetParent(parent, true);
    return object;
}

engine::GameObject* PoolManager::GetObj(const std::string& key, const engine::GameObject& templateObject,
                                        engine::Transform* parent) {
    // Capturing by reference is enough, since Take calls the maker before it returns. A null
    // parent is passed on here, not replaced by the default layer.
    return Take(key, parent, [&templateObject](engine::Transform* under) {
        return engine::GameObject::Instantiate(templateObject, under);
    });
}

engine::GameObject* PoolManager::GetObj(const std::string& key, engine::Transform* parent) {
    engine::Transform* under = parent ? parent : DefaultParent();
    return Take(key, under, [&key](engine::Transform* at) { return MakeFromPrefab(key, at); });
}

void PoolManager::PushObj(const std::string& key, engine::GameObject* object, float delay, engine::Transform* parent) {
    if (delay == 0.0f) {
        Park(key, object, parent);
        return;
    }
    // The object or its parent may be destroyed during the wait, so both are held weakly and
    // checked when it ends.
    engine::WeakRef<engine::GameObject> target = object;
    engine::WeakRef<engine::Transform> under = parent;
    // Tells a parent that has died from one that was not given: the first cancels the parking, the
    // second falls back to poolRoot.
    const bool parentGiven = parent != nullptr;
    engine::Sequence::Create().AppendInterval(delay - 0.01f).AppendCallback([this, key, target, under, parentGiven] {
        if (!target || (parentGiven && !under)) return;
        Park(key, target.Get(), under.Get());
    });
}

void PoolManager::Park(const std::string& key, engine::GameObject* object, engine::Transform* parent) {
    object->SetActive(false);
    engine::Transform* under = parent ? parent : poolRoot.Get();
    object->GetTransform()->SetParent(under, true);
    // Nothing checks for an entry already there, so an object must be pushed once per take.
    poolDic[key].push_back(object);
}

void PoolManager::Clear() {
    poolDic.clear();
    curObj = nullptr;
}
