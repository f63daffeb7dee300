#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Fault.h"

/// Base of every screen, pop-up, scene controller and board tile: an index of its controls by object
/// name, one `OnClick` for all its buttons, three hooks on the update relay and a fixed place to
/// subscribe to the event bus.
///
/// Life: the creation step (`Awake`) indexes the controls of the objects active at that moment, wires
/// the buttons, registers the relay hooks once and calls `AddEventListener`; deactivation takes the
/// hooks out for good; destruction calls `RemoveEventListener` and then takes every bus listener the
/// panel owns out (its bound members and the lambdas `OwnedBy` it), so subscriptions need no mirror.
/// A subclass that overrides `Awake` calls `BasePanel::Awake()` first; one that overrides `OnDestroy`
/// calls `BasePanel::OnDestroy()`.
class BasePanel : public engine::Behaviour {
public:
    BasePanel() = default;
    /// A copy indexes its own controls when it is created.
    BasePanel(const BasePanel& other) : Behaviour(other) {}

    /// The first control of kind T indexed under `name`, or nothing.
    template <class T>
    T* GetControl(std::string_view name) const;

    /// The same for a control the panel cannot do without: a missing one is a fault that names both.
    template <class T>
    T& RequireControl(std::string_view name) const;
    /// The object at `path` (names joined by "/") under `parent`; a missing one is a fault that names both.
    static engine::Transform& RequireChild(const engine::Transform& parent, std::string_view path);
    engine::Transform& RequireChild(std::string_view path) const { return RequireChild(*GetTransform(), path); }

    /// The indexing pass for one control kind: this object and its active descendants, depth first.
    template <class T>
    void FindChildrenControl();

protected:
    virtual void AddEventListener() {}
    virtual void OnValueChanged(const std::string& /*name*/, bool /*value*/) {}
    void OnDisable() override;
    virtual void MyLateUpdate() {}
    void Awake() override;
    virtual void MyFixedUpdate() {}
    virtual void OnClick(const std::string& /*name*/) {}
    virtual void MyUpdate() {}
    void OnDestroy() override;
    /// For what the panel subscribed outside the bus; the bus's own listeners go by themselves.
    virtual void RemoveEventListener() {}

private:
    void Wire(engine::Component& control, const std::string& name);

    std::unordered_map<std::string, std::vector<engine::WeakRef<engine::Component>>> controlDic;
};

template <class T>
T* BasePanel::GetControl(std::string_view name) const {
    const auto it = controlDic.find(std::string(name));
    if (it == controlDic.end()) return nullptr;
    for (const auto& control : it->second) {
        if (auto* typed = dynamic_cast<T*>(control.Get())) return typed;
    }
    return nullptr;
}

template <class T>
T& BasePanel::RequireControl(std::string_view name) const {
    if (T* control = GetControl<T>(name)) return *control;
    throw engine::MissingReferenceFault(Name() + " has no control '" + std::string(name) + "'");
}

template <class T>
void BasePanel::FindChildrenControl() {
    GetGameObject()->VisitTree(
        [this](engine::GameObject& object) {
            for (T* control : object.GetComponents<T>()) {
                controlDic[object.name].push_back(control);
                Wire(*control, object.name);
            }
        },
        false);
}
