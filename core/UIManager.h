#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "core/BaseManager.h"
#include "core/BasePanel.h"
#include "core/ResourcesMgr.h"
#include "engine/object/RectTransform.h"

/// A registry of panels loaded from the built-in resources ("Prefabs/UILayer/<name>"). Nothing in
/// the game uses it.
class UIManager : public BaseManager<UIManager> {
public:
    /// Hands the registered panel to `callback`, or loads, resets and registers it first.
    template <class T>
    void ShowPanel(const std::string& name, std::function<void(T&)> callback);
    /// Destroys and forgets a registered panel.
    void HidePanel(const std::string& name);
    /// The registered panel when it is a T, else nothing.
    template <class T>
    T* GetPanel(const std::string& name) const;

    std::unordered_map<std::string, engine::WeakRef<BasePanel>> panelDic;
    engine::WeakRef<engine::RectTransform> canvas;
};

template <class T>
void UIManager::ShowPanel(const std::string& name, std::function<void(T&)> callback) {
    if (T* registered = GetPanel<T>(name)) {
        if (callback) callback(*registered);
        return;
    }
    ResourcesMgr::GetInstance().LoadAsync<engine::GameObject>(
        "Prefabs/UILayer/" + name, [this, name, callback](engine::GameObject* object) {
            object->name = name;
            object->GetTransform()->SetParent(nullptr, false);
            object->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            object->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* rect = object->GetRectTransform()) {
                rect->anchoredPosition = {0.0f, 0.0f};
                rect->sizeDelta = {0.0f, 0.0f};
            }
            T* panel = object->GetComponent<T>();
            if (!panel) throw engine::Fault("panel '" + name + "' has no component of the asked type");
            if (callback) callback(*panel);
            panelDic[name] = panel;
        });
}

template <class T>
T* UIManager::GetPanel(const std::string& name) const {
    const auto it = panelDic.find(name);
    return it == panelDic.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
}
