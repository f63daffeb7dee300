#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Behaviour;
class GameObject;

/// The live scene of one engine (`Current`): the root objects, which behaviours wait for `Start` and
/// which run, their routines and delayed calls, and the objects due for destruction. The frame loop
/// sequences its steps; objects and behaviours report to it.
class ObjectTree {
public:
    ObjectTree();
    ~ObjectTree();
    /// Destroys every object (their destruction steps run), then the routines and delayed calls.
    void DestroyAll();
    ObjectTree(const ObjectTree&) = delete;
    ObjectTree& operator=(const ObjectTree&) = delete;

    static ObjectTree& Current();

    /// `Start` of every behaviour that began running since the last pass, in that order.
    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunRoutines();
    void RunDelayedCalls();
    /// Destroys what is due, including what those destructions queue.
    void RunDueDestroys();
    /// Destroys every root that does not survive a scene load.
    void DestroySceneObjects();
    /// How many scenes have ended, for caches of what a scene showed.
    std::uint64_t EndedScenes() const { return endedScenes_; }
    /// Drops the entries left empty by stopped behaviours, routines and calls.
    void CompactLists();

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationQuit();

private:
    friend class Object;
    friend class GameObject;
    friend class Behaviour;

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

    void RunStep(void (Behaviour::*step)(), const char* name);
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

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Behaviour*> running_;
    std::vector<Behaviour*> starting_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<PendingDestroy> destroyQueue_;
    std::uint64_t endedScenes_ = 0;
    std::uint64_t nextRoutineId_ = 1;
};

}  // namespace engine
