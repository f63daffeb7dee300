#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Delegate.h"

/// The relay component on the persistent object "MonoController": forwards the engine's per-frame,
/// physics-step and late callbacks to three listener lists and hosts routines not tied to a screen.
class MonoController : public engine::Behaviour {
public:
    using Listener = engine::Delegate<>;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MonoController>(*this); }

    void AddUpdateListener(Listener listener) { updateEvent.Add(std::move(listener)); }
    void RemoveUpdateListener(const Listener& listener) { updateEvent.Remove(listener); }
    void AddFixedUpdateListener(Listener listener) { fixedUpdateEvent.Add(std::move(listener)); }
    void RemoveFixedUpdateListener(const Listener& listener) { fixedUpdateEvent.Remove(listener); }
    void AddLateUpdateListener(Listener listener) { lateUpdateEvent.Add(std::move(listener)); }
    void RemoveLateUpdateListener(const Listener& listener) { lateUpdateEvent.Remove(listener); }

    engine::MulticastDelegate<> updateEvent;
    engine::MulticastDelegate<> fixedUpdateEvent;
    engine::MulticastDelegate<> lateUpdateEvent;

protected:
    void Start() override;
    void Update() override { updateEvent.Invoke(); }
    void FixedUpdate() override { fixedUpdateEvent.Invoke(); }
    void LateUpdate() override { lateUpdateEvent.Invoke(); }
    void OnDestroy() override;
};
