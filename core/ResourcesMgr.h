#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "core/BaseManager.h"
#include "core/MonoManager.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Prefab.h"

/// The built-in resources folder: an object template comes back as a new copy, any other asset as
/// itself. Nothing in the game uses it but the panel registry.
class ResourcesMgr : public BaseManager<ResourcesMgr> {
public:
    /// What `Load<T>` gives: a new object for a template, the asset itself otherwise.
    template <class T>
    using Loaded = std::conditional_t<std::is_same_v<T, engine::GameObject>, engine::GameObject*, const T&>;

    template <class T>
    Loaded<T> Load(const std::string& path) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return engine::Resources::Load<engine::Prefab>(path).Instantiate();
        } else {
            return engine::Resources::Load<T>(path);
        }
    }

    /// Loads on the relay and hands the result to `callback` on a later frame.
    template <class T>
    void LoadAsync(const std::string& path, std::function<void(Loaded<T>)> callback) {
        MonoManager::GetInstance().StartCoroutine(LoadLater<T>(path, std::move(callback)));
    }

private:
    template <class T, class Callback>
    static engine::Routine LoadLater(std::string path, Callback callback) {
        co_await engine::NextFrame();
        callback(GetInstance().Load<T>(path));
    }
};
