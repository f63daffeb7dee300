#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/object/Object.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Behaviour;
class GameObject;
class SceneManager;

/// Points in the frame where engine modules do their work: before `Update` (input, bundle loads,
/// message delivery), after it (tweens) and after `LateUpdate` (rendering).
enum class FramePhase { BeforeUpdate, Tweens, Render };

struct EngineSettings {
    /// Per-user data folder; the log file goes there. Empty: no log file.
    std::filesystem::path dataDir;
    bool headless = true;
    /// Folder holding the bundles, the built-in resources and the read-only data. Empty: looked up.
    std::filesystem::path assetRoot{};
    /// Device language (a code such as "es") and region ("MX") that win over the environment's.
    std::string language{};
    std::string region{};
};

/// Owns the loaded objects and runs frames. One engine exists at a time (`Current`).
///
/// A frame: pending `Start`s → fixed steps (0.02 s each, as many as the accumulated time allows) →
/// `Start`s of behaviours made in them → before-update hooks → `Update` → routines and delayed calls → tween hooks →
/// `LateUpdate` → render hooks → end of frame (deferred destroys, then a requested scene switch).
class Engine {
public:
    using Settings = EngineSettings;

    Engine();
    explicit Engine(Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    /// Runs one frame that took `realDeltaSeconds` of real time.
    void Step(float realDeltaSeconds);

    const Settings& GetSettings() const { return settings_; }
    SceneManager& Scenes() { return *scenes_; }

    using HookId = std::uint64_t;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    /// A per-engine service, made on first use (constructed with the engine when it takes one) and
    /// destroyed with the engine after every object, newest first.
    template <class T>
    T& Service();

    void SetApplicationFocus(bool hasFocus);
    /// Sends `OnApplicationQuit` to every running behaviour and asks the frame loop to stop.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

private:
    friend class Object;
    friend class GameObject;
    friend class Behaviour;

    struct FrameHook {
        HookId id;
        FramePhase phase;
        std::function<void()> hook;
    };
    struct RunningRoutine {
        std::uint64_t id;
        Object::Id owner;
        Routine::Handle handle;
        bool executing = false;
        bool stopped = false;
    };
    struct DelayedCall {
        Object::Id owner;
        std::string name;
        double due;
        std::function<void()> action;
        bool done = false;
    };
    struct PendingDestroy {
        Object::Id id;
        double due;
    };

    void RunFixedSteps();
    void RunPendingStarts();
    void RunUpdates(void (Behaviour::*step)());
    void RunRoutines();
    void RunDelayedCalls();
    void RunHooks(FramePhase phase);
    void EndOfFrame();
    void CompactLists();
    void DestroyRoots(bool keepSurvivors);
    void ForEachRunningBehaviour(const std::function<void(Behaviour&)>& visit);

    // Called by objects and behaviours.
    void OnBehaviourRunning(Behaviour& behaviour);
    void OnBehaviourStopped(Behaviour& behaviour);
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void ResumeRoutine(RunningRoutine& routine);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(Object::Id owner);
    void StopRoutineEntry(RunningRoutine& routine);
    void AddDelayedCall(Object::Id owner, std::string name, std::function<void()> action, float seconds);
    void CancelDelayedCalls(Object::Id owner, const std::string* name);
    bool HasDelayedCall(Object::Id owner, std::string_view name) const;
    void QueueDestroy(Object::Id id, float delay);

    using ServicePtr = std::unique_ptr<void, void (*)(void*)>;
    struct ServiceEntry {
        std::type_index type;
        ServicePtr service;
    };
    void* FindService(std::type_index type) const;
    void AddService(std::type_index type, ServicePtr service);

    Settings settings_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<ServiceEntry> services_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Behaviour*> running_;
    std::vector<Behaviour*> starting_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<FrameHook> hooks_;
    double fixedAccumulator_ = 0.0;
    std::uint64_t nextRoutineId_ = 1;
    HookId nextHookId_ = 1;
    bool quitRequested_ = false;
};

template <class T>
T& Engine::Service() {
    if (void* found = FindService(typeid(T))) return *static_cast<T*>(found);
    T* service = nullptr;
    if constexpr (std::is_constructible_v<T, Engine&>) {
        service = new T(*this);
    } else {
        service = new T();
    }
    AddService(typeid(T), ServicePtr(service, [](void* erased) { delete static_cast<T*>(erased); }));
    return *service;
}

}  // namespace engine
