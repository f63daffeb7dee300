/*
 * Drives the life of behaviours frame by frame: Step advances the clock, then runs starts, fixed
 * steps, updates, routines, delayed calls and hooks in a fixed order, and ends with destruction
 * and scene switching. Behaviours, routines and delayed calls sit in lists that game code can
 * change while a pass walks them. So the passes go by index, stopping only nulls or marks an
 * entry, and CompactLists drops the dead entries at the end of the frame. Starts, updates, hooks
 * and delayed calls run through RunGuarded, so a throw ends one step and not the frame.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>
#include <random>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() : Engine(Settings{}) {}

Engine::Engine(Settings settings) : settings_(std::move(settings)), scenes_(std::make_unique<SceneManager>()) {
    assert(!current && "only one engine at a time");
    current = this;
    Debug::Reset();
    Debug::SetMainThread();
    if (!settings_.dataDir.empty()) {
        std::error_code error;
        // The error_code overload does not throw: if the folder cannot be made, construction still
        // goes on.
        std::filesystem::create_directories(settings_.dataDir, error);
        Debug::SetLogFile(settings_.dataDir / "quintile.log");
    }
    Time::Reset();
    Random::InitState(static_cast<int>(std::random_device{}()));
}

// `current` stays set until the last line, so code run by dying objects and services can still
// reach the engine.
Engine::~Engine() {
    // Destruction steps may make objects of their own; give those their steps too, a few rounds at most.
    for (int round = 0; round < 4 && !roots_.empty(); ++round) DestroyRoots(false);
    roots_.clear();
    for (auto& routine : routines_) {
        // A stopped routine may already have given up its frame, which leaves a null handle here.
        if (routine->handle) routine->handle.destroy();
    }
    routines_.clear();
    delayedCalls_.clear();
    // Services go last and newest first: later services may use earlier ones.
    while (!services_.empty()) services_.pop_back();
    Debug::Reset();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(float realDeltaSeconds) {
    Debug::DispatchMainThreadHooks();
    // A negative delta becomes 0, and a long stall counts as maximumDeltaTime at most, which also
    // bounds the fixed steps it can cause.
    const float unscaled = std::clamp(realDeltaSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime_ = unscaled;
    Time::unscaledTime_ += unscaled;
    // With a time scale of 0 this is 0: the fixed accumulator gains nothing, yet Update still
    // runs.
    Time::deltaTime_ = unscaled * Time::timeScale_;
    ++Time::frameCount_;

    RunPendingStarts();
    RunFixedSteps();
    // Advanced only after the fixed steps, so during them time_ still holds the previous frame's
    // value.
    Time::time_ += Time::deltaTime_;
    // Behaviours made during the fixed steps start before their first Update.
    RunPendingStarts();
    RunHooks(FramePhase::BeforeUpdate);
    RunUpdates(&Behaviour::Update);
    RunRoutines();
    RunDelayedCalls();
    RunHooks(FramePhase::Tweens);
    RunUpdates(&Behaviour::LateUpdate);
    RunHooks(FramePhase::Render);
    EndOfFrame();
}

void Engine::RunFixedSteps() {
    const float frameDelta = Time::deltaTime_;
    fixedAccumulator_ += frameDelta;
    // FixedUpdate code that reads the delta time must see the fixed step; the frame's own delta is
    // put back after the loop.
    Time::deltaTime_ = Time::fixedDeltaTime_;
    // A little slack, so 0.02 s of frames that sum with rounding error still make their step.
    constexpr double slack = 1e-6;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the next
    // frame.
    while (fixedAccumulator_ + slack >= Time::fixedDeltaTime_) {
        fixedAccumulator_ -= Time::fixedDeltaTime_;
        RunUpdates(&Behaviour::FixedUpdate);
    }
    Time::deltaTime_ = frameDelta;
}

void Engine::RunPendingStarts() {
    // By index over the live list: a Start may stop a waiting behaviour (which clears its slot here) or
    // make new ones (which join the end and start in this same pass).
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Behaviour* behaviour = starting_[i];
        if (!behaviour) continue;
        starting_[i] = nullptr;
        behaviour->startSlot_ = -1;
        if (!behaviour->running_ || behaviour->started_) continue;
        // Set before the call: if Start stops and reruns its own behaviour, OnBehaviourRunning
        // then puts it on the update list instead of queueing a second Start.
        behaviour->started_ = true;
        // Taken beforehand, since the pointer may dangle once Start returns.
        const Object::Id id = behaviour->GetInstanceID();
        RunGuarded(behaviour->Name(), "Start", [behaviour] { behaviour->Start(); });
        // Its Start may have destroyed its own object at once.
        if (!Object::IsAlive(id)) continue;
        // The slot is already taken if the behaviour was stopped and rerun inside its Start;
        // adding it again would update it twice a frame.
        if (behaviour->running_ && behaviour->updateSlot_ < 0) {
            behaviour->updateSlot_ = static_cast<int>(running_.size());
            running_.push_back(behaviour);
        }
    }
    starting_.clear();
}

void Engine::RunUpdates(void (Behaviour::*step)()) {
    // Behaviours that start running during the pass wait for the next one.
    const char* name = step == &Behaviour::Update        ? "Update"
                       : step == &Behaviour::FixedUpdate ? "FixedUpdate"
                                                         : "LateUpdate";
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = running_[i];
        if (!behaviour) continue;
        RunGuarded(behaviour->Name(), name, [behaviour, step] { (behaviour->*step)(); });
    }
}

// Hooks of one phase run in the order they were added.
void Engine::RunHooks(FramePhase phase) {
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks_[i].phase != phase) continue;
        // Copy: a hook may add or remove hooks.
        auto hook = hooks_[i].hook;
        RunGuarded("engine", "frame hook", hook);
    }
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Engine::RemoveFrameHook(HookId id) {
    std::erase_if(hooks_, [id](const FrameHook& hook) { return hook.id == id; });
}

// A slot of -1 means "not in that list", so repeated calls add a behaviour once. One that has
// started before goes straight back to the updates without another Start.
void Engine::OnBehaviourRunning(Behaviour& behaviour) {
    if (!behaviour.started_) {
        if (behaviour.startSlot_ < 0) {
            behaviour.startSlot_ = static_cast<int>(starting_.size());
            starting_.push_back(&behaviour);
        }
    } else if (behaviour.updateSlot_ < 0) {
        behaviour.updateSlot_ = static_cast<int>(running_.size());
        running_.push_back(&behaviour);
    }
}

// Nulls the slots instead of erasing them: erasing would shift the later entries, and both their
// stored slots and a pass under way would point at the wrong behaviour.
void Engine::OnBehaviourStopped(Behaviour& behaviour) {
    if (behaviour.updateSlot_ >= 0) {
        running_[static_cast<std::size_t>(behaviour.updateSlot_)] = nullptr;
        behaviour.updateSlot_ = -1;
    }
    if (behaviour.startSlot_ >= 0) {
        starting_[static_cast<std::size_t>(behaviour.startSlot_)] = nullptr;
        behaviour.startSlot_ = -1;
    }
}

// Resumes the routine once before returning, so its first part runs inside this call. An empty
// routine gives a default id.
RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
    auto entry = std::make_unique<RunningRoutine>();
    entry->id = nextRoutineId_++;
    entry->owner = owner.GetInstanceID();
    entry->handle = routine.Release();
    if (!entry->handle) return {};
    // Stays valid while the routine runs: the list holds pointers, so starting further routines
    // moves the pointers and not the entries.
    RunningRoutine& running = *entry;
    routines_.push_back(std::move(entry));
    ResumeRoutine(running);
    return {running.id};
}

void Engine::ResumeRoutine(RunningRoutine& routine) {
    routine.executing = true;
    routine.handle.resume();
    routine.executing = false;
    auto& promise = routine.handle.promise();
    if (promise.fault) {
        // The coroutine keeps its exception in the promise. It is taken out and rethrown inside
        // the guard just to be logged, and does not reach the caller.
        const std::exception_ptr fault = std::exchange(promise.fault, nullptr);
        RunGuarded("routine", "resume", [&fault] { std::rethrow_exception(fault); });
    }
    // Covers both a finished routine and one stopped during its own resume, whose destruction had
    // to wait until here.
    if (routine.handle.done() || routine.stopped) StopRoutineEntry(routine);
}

void Engine::StopRoutineEntry(RunningRoutine& routine) {
    routine.stopped = true;
    // A routine that stops itself is destroyed once it has suspended again.
    if (routine.executing || !routine.handle) return;
    routine.handle.destroy();
    // A null handle with `stopped` set is what lets CompactLists erase the entry.
    routine.handle = {};
}

void Engine::StopRoutine(std::uint64_t id) {
    for (auto& routine : routines_) {
        if (routine->id == id) StopRoutineEntry(*routine);
    }
}

void Engine::StopRoutinesOf(Object::Id owner) {
    for (auto& routine : routines_) {
        if (routine->owner == owner) StopRoutineEntry(*routine);
    }
}

void Engine::RunRoutines() {
    // Routines started during this pass have had their first part already and are next looked at
    // in the following frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (routine.stopped) continue;
        if (!Object::IsAlive(routine.owner)) {
            StopRoutineEntry(routine);
            continue;
        }
        bool over = false;
        // If the wait check throws, `over` stays false and the routine is asked again next frame.
        RunGuarded("routine", "wait", [&] { over = routine.handle.promise().wait.IsOver(); });
        if (over) ResumeRoutine(routine);
    }
}

void Engine::AddDelayedCall(Object::Id owner, std::string name, std::function<void()> action, float seconds) {
    delayedCalls_.push_back({owner, std::move(name), Time::SinceStart() + seconds, std::move(action)});
}

// A null name cancels all calls of the owner. Entries are only marked, as RunDelayedCalls may be
// walking the list.
void Engine::CancelDelayedCalls(Object::Id owner, const std::string* name) {
    for (auto& call : delayedCalls_) {
        if (call.owner == owner && (!name || call.name == *name)) call.done = true;
    }
}

bool Engine::HasDelayedCall(Object::Id owner, std::string_view name) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(),
                       [&](const DelayedCall& call) { return !call.done && call.owner == owner && call.name == name; });
}

void Engine::RunDelayedCalls() {
    const std::size_t count = delayedCalls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (delayedCalls_[i].done) continue;
        if (!Object::IsAlive(delayedCalls_[i].owner)) {
            delayedCalls_[i].done = true;
            continue;
        }
        if (Time::SinceStart() < delayedCalls_[i].due) continue;
        // Marked before it runs, so a call that throws is not repeated and HasDelayedCall no
        // longer reports it from inside its own action.
        delayedCalls_[i].done = true;
        // Moved out: the call may add delayed calls and grow the list.
        auto action = std::move(delayedCalls_[i].action);
        const std::string name = delayedCalls_[i].name;
        RunGuarded(name, "Invoke", action);
    }
}

void Engine::QueueDestroy(Object::Id id, float delay) {
    destroyQueue_.push_back({id, Time::SinceStart() + delay});
}

void Engine::EndOfFrame() {
    // Destruction may queue more destruction; keep going until nothing due is left.
    for (;;) {
        // Ids are gathered first, because destroying an object may add to destroyQueue_ while it
        // is being walked. If object 5 queues 9 without delay as it dies, the next round takes 9
        // and the one after finds nothing and ends.
        std::vector<Object::Id> due;
        for (auto& entry : destroyQueue_) {
            if (entry.due <= Time::SinceStart()) {
                due.push_back(entry.id);
                // Id 0 marks the entry as taken for the erase below.
                entry.id = 0;
            }
        }
        std::erase_if(destroyQueue_, [](const PendingDestroy& entry) { return entry.id == 0; });
        if (due.empty()) break;
        for (Object::Id id : due) {
            if (Object* target = Object::FindById(id)) Object::DestroyImmediate(target);
        }
    }
    if (auto scene = scenes_->TakePendingScene()) {
        DestroyRoots(true);
        scenes_->Build(*scene);
    }
    CompactLists();
}

// Works from a snapshot, since destroying one root can change roots_. The second search compares
// addresses only, so a root that went along with an earlier one is skipped without being touched.
void Engine::DestroyRoots(bool keepSurvivors) {
    std::vector<GameObject*> doomed;
    for (const auto& root : roots_) {
        if (!keepSurvivors || !root->surviveSceneLoad_) doomed.push_back(root.get());
    }
    for (GameObject* root : doomed) {
        if (std::any_of(roots_.begin(), roots_.end(), [root](const auto& owned) { return owned.get() == root; })) {
            Object::DestroyImmediate(root);
        }
    }
}

void Engine::CompactLists() {
    std::erase(running_, nullptr);
    // Erasing moves entries, so slots are renumbered: [A, null, C] becomes [A, C], and C's slot
    // goes from 2 to 1.
    for (std::size_t i = 0; i < running_.size(); ++i) running_[i]->updateSlot_ = static_cast<int>(i);
    std::erase_if(routines_, [](const auto& routine) { return routine->stopped && !routine->handle; });
    std::erase_if(delayedCalls_, [](const DelayedCall& call) { return call.done; });
}

// Walks the scene trees and not running_, so behaviours still waiting for their Start are visited
// too.
void Engine::ForEachRunningBehaviour(const std::function<void(Behaviour&)>& visit) {
    for (GameObject* root : GameObject::SceneRoots()) {
        root->VisitTree(
            [&visit](GameObject& object) {
                // The size is read again each turn, so components added by a visit are reached as
                // well.
                for (std::size_t i = 0; i < object.Components().size(); ++i) {
                    Behaviour* behaviour = object.Components()[i]->AsBehaviour();
                    if (behaviour && behaviour->running_) visit(*behaviour);
                }
            },
            false);
    }
}

void Engine::SetApplicationFocus(bool hasFocus) {
    ForEachRunningBehaviour([hasFocus](Behaviour& behaviour) {
        RunGuarded(behaviour.Name(), "OnApplicationFocus", [&] { behaviour.OnApplicationFocus(hasFocus); });
    });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the handlers run, so a Quit from inside OnApplicationQuit returns at once. Step
    // does not look at this flag; whoever drives the frames has to ask QuitRequested.
    quitRequested_ = true;
    ForEachRunningBehaviour([](Behaviour& behaviour) {
        RunGuarded(behaviour.Name(), "OnApplicationQuit", [&] { behaviour.OnApplicationQuit(); });
    });
}

void* Engine::FindService(std::type_index type) const {
    for (const auto& entry : services_) {
        if (entry.type == type) return entry.service.get();
    }
    return nullptr;
}

void Engine::AddService(std::type_index type, ServicePtr service) {
    // Service() calls this once the constructor has returned, so a service requested by that
    // constructor is listed earlier and outlives the one that asked for it.
    services_.push_back({type, std::move(service)});
}

}  // namespace engine
