#pragma once

#include <functional>

#include "core/BaseManager.h"
#include "core/MonoController.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Component;
class RectTransform;
class Transform;
}  // namespace engine

/// The update relay: owns the persistent object "MonoController", forwards listener registration to
/// its component and starts routines on it.
class MonoManager : public BaseManager<MonoManager> {
public:
    using Listener = MonoController::Listener;

    MonoManager();

    void AddUpdateListener(Listener listener) { Controller().AddUpdateListener(std::move(listener)); }
    // Removals after the relay object is gone (the end of the run) have nothing left to remove from.
    void RemoveUpdateListener(const Listener& listener) {
        if (controller) controller->RemoveUpdateListener(listener);
    }
    void AddFixedUpdateListener(Listener listener) { Controller().AddFixedUpdateListener(std::move(listener)); }
    void RemoveFixedUpdateListener(const Listener& listener) {
        if (controller) controller->RemoveFixedUpdateListener(listener);
    }
    void AddLateUpdateListener(Listener listener) { Controller().AddLateUpdateListener(std::move(listener)); }
    void RemoveLateUpdateListener(const Listener& listener) {
        if (controller) controller->RemoveLateUpdateListener(listener);
    }

    /// Runs on the relay object, so it outlives the screen that started it.
    engine::RoutineId StartCoroutine(engine::Routine routine) {
        return Controller().StartCoroutine(std::move(routine));
    }
    void StopCoroutine(engine::RoutineId coroutine) { Controller().StopCoroutine(coroutine); }
    void StopAllCoroutines() { Controller().StopAllCoroutines(); }

    /// Scales a node to the screen: interface groups (`invert` clear) shrink on tall screens, backgrounds
    /// and masks (`invert` set) grow to cover.
    void ScreenAdaptation(engine::Transform& node, bool invert);
    /// Runs `fit` now and again each time the canvas above `owner` follows a resized window (after the
    /// scene has re-measured the screen); the re-fits end with `owner`.
    void FitNowAndOnResize(engine::Component& owner, const std::function<void()>& fit);
    /// Sizes a node's rectangle to the screen and records the fitted width.
    void SizeChange(engine::RectTransform& node, bool resize);

    engine::WeakRef<MonoController> controller;
    float designHeight = 1920.0f;
    float fitWidth = 0.0f;

private:
    MonoController& Controller() { return *controller; }
};
