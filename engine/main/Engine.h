#pragma once

#include <memory>

#include "engine/object/ObjectTree.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/ServiceRegistry.h"

namespace engine {

class SceneManager;

/// The top of the engine: owns the service registry, the scene's object tree and the scene switch, and
/// runs frames. One engine exists at a time (`Current`).
///
/// A frame: pending `Start`s → fixed steps (0.02 s each, as many as the accumulated time allows) →
/// `Start`s of behaviours made in them → before-update hooks → `Update` → routines and delayed calls →
/// tween hooks → `LateUpdate` → render hooks → end of frame (deferred destroys, then a requested scene
/// switch).
class Engine final : public FrameLoop {
public:
    using Settings = EngineSettings;

    Engine();
    explicit Engine(Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    void Step(float realDeltaSeconds) override;
    void SetApplicationFocus(bool hasFocus) override;
    void Quit() override;
    bool QuitRequested() const override { return quitRequested_; }

    const Settings& GetSettings() const { return services_.GetSettings(); }
    ServiceRegistry& Services() { return services_; }
    SceneManager& Scenes() { return *scenes_; }

    /// A per-engine service (`ServiceRegistry::Service`).
    template <class T>
    T& Service() {
        return services_.Service<T>();
    }

private:
    void RunFixedSteps();
    void EndOfFrame();

    // Destroyed in reverse: the objects first, the services they may use last.
    ServiceRegistry services_;
    std::unique_ptr<SceneManager> scenes_;
    ObjectTree objects_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
};

}  // namespace engine
