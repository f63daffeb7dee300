/*
 * Drives the live scene: behaviours move from a waiting list to a running list and are stepped
 * there, routines are resumed, delayed calls fire and queued destruction is carried out. Each
 * behaviour knows its own index in these lists, and stopping it only blanks that slot, so nothing
 * shifts under a pass that walks by index. Stopped routines and finished calls likewise stay as
 * marked entries until CompactLists removes them, which therefore belongs between passes, not
 * inside one. Owners of routines and calls are held by id and checked for life before their code
 * runs.
 */
#include "engine/object/ObjectTree.h"

#include <algorithm>
#include <cassert>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
ObjectTree* current = nullptr;
}

ObjectTree::ObjectTree() {
    assert(!current && "only one object tree at a time");
    current = this;
}

ObjectTree::~ObjectTree() {
    // Runs while `current` is still set, because destruction steps may reach the tree through
    // Current(), for instance by calling Object::Destroy.
    DestroyAll();
    current = nullptr;
}

void ObjectTree::DestroyAll() {
    // Destruction steps may make objects of their own; give those their steps too, a few rounds at most.
    for (int round = 0; round < 4 && !roots_.empty(); ++round) DestroyRoots(false);
    // Objects still being made after the last round are freed here without DestroyRoots. Routines
    // and calls are cleared after the roots, so destruction steps can still stop or cancel them.
    roots_.clear();
    for (auto& routine : routines_) {
        if (routine->handle) routine->handle.destroy();
    }
    routines_.clear();
    delayedCalls_.clear();
    destroyQueue_.clear();
}

ObjectTree& ObjectTree::Current() {
    assert(current && "no engine is running");
    return *current;
}

void ObjectTree::RunPendingStarts() {
    // By index over the live list: a Start may stop a waiting behaviour (which clears its slot here) or
    // make new ones (which join the end and start in this same pass).
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Behaviour* behaviour = starting_[i];
        if (!behaviour) continue;
        starting_[i] = nullptr;
        behaviour->startSlot_ = -1;
        if (!behaviour->running_ || behaviour->started_) continue;
        // Set before Start runs: if the behaviour reports itself running again from inside Start,
        // OnBehaviourRunning then gives it an update slot instead of queueing a second Start.
        behaviour->started_ = true;
        const Object::Id id = behaviour->GetInstanceID();
        RunGuarded(behaviour->Name(), "Start", [behaviour] { behaviour->Start(); });
        // Its Start may have destroyed its own object at once.
        if (!Object::IsAlive(id)) continue;
        // The slot may already have been given during Start; adding the behaviour again would step
        // it twice in each pass.
        if (behaviour->running_ && behaviour->updateSlot_ < 0) {
            behaviour->updateSlot_ = static_cast<int>(running_.size());
            running_.push_back(behaviour);
        }
    }
    // By now each slot is null, so no behaviour is left holding an index into this list.
    starting_.clear();
}

void ObjectTree::RunFixedUpdates() {
    RunStep(&Behaviour::FixedUpdate, "FixedUpdate");
}

void ObjectTree::RunUpdates() {
    RunStep(&Behaviour::Update, "Update");
}

void ObjectTree::RunLateUpdates() {
    RunStep(&Behaviour::LateUpdate, "LateUpdate");
}

void ObjectTree::RunStep(void (Behaviour::*step)(), const char* name) {
    // Behaviours that start running during the pass wait for the next one.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = running_[i];
        if (!behaviour) continue;
        RunGuarded(behaviour->Name(), name, [behaviour, step] { (behaviour->*step)(); });
    }
}

void ObjectTree::OnBehaviourRunning(Behaviour& behaviour) {
    // A behaviour that has not started yet goes to the waiting list and gets its update slot only
    // after Start. One that was stopped and runs again skips Start and joins the running list
    // directly. The slot checks make a repeated report harmless.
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

void ObjectTree::OnBehaviourStopped(Behaviour& behaviour) {
    if (behaviour.updateSlot_ >= 0) {
        // Blanked rather than erased: erasing would shift later entries, making a pass in progress
        // skip one and leaving other behaviours with wrong slot numbers.
        running_[static_cast<std::size_t>(behaviour.updateSlot_)] = nullptr;
        behaviour.updateSlot_ = -1;
    }
    if (behaviour.startSlot_ >= 0) {
        starting_[static_cast<std::size_t>(behaviour.startSlot_)] = nullptr;
        behaviour.startSlot_ = -1;
    }
}

RoutineId ObjectTree::StartRoutine(Behaviour& owner, Routine routine) {
    auto entry = std::make_unique<RunningRoutine>();
    entry->id = nextRoutineId_++;
    entry->owner = owner.GetInstanceID();
    entry->handle = routine.Release();
    if (!entry->handle) return {};
    // The entry lives on the heap, so this reference stays valid when the resumed code starts more
    // routines and the vector grows.
    RunningRoutine& running = *entry;
    routines_.push_back(std::move(entry));
    // The first stretch runs at once, up to its first suspension, before the caller has the id.
    // Even if the routine finishes here, its entry stays in the list, so reading the id afterwards
    // is valid.
    ResumeRoutine(running);
    return {running.id};
}

void ObjectTree::ResumeRoutine(RunningRoutine& routine) {
    // While this is set, StopRoutineEntry only marks the routine, since destroying a coroutine
    // that is not suspended is undefined behaviour.
    routine.executing = true;
    routine.handle.resume();
    routine.executing = false;
    auto& promise = routine.handle.promise();
    if (promise.fault) {
        // Taken out of the promise and rethrown inside the guard, so a fault in a routine is
        // handled by the same path as one in Start or Update.
        const std::exception_ptr fault = std::exchange(promise.fault, nullptr);
        RunGuarded("routine", "resume", [&fault] { std::rethrow_exception(fault); });
    }
    if (routine.handle.done() || routine.stopped) StopRoutineEntry(routine);
}

void ObjectTree::StopRoutineEntry(RunningRoutine& routine) {
    routine.stopped = true;
    // A routine that stops itself is destroyed once it has suspended again.
    if (routine.executing || !routine.handle) return;
    routine.handle.destroy();
    // An empty handle prevents a second destroy and, together with `stopped`, lets CompactLists
    // erase the entry.
    routine.handle = {};
}

void ObjectTree::StopRoutine(std::uint64_t id) {
    for (auto& routine : routines_) {
        if (routine->id == id) StopRoutineEntry(*routine);
    }
}

void ObjectTree::StopRoutinesOf(Object::Id owner) {
    for (auto& routine : routines_) {
        if (routine->owner == owner) StopRoutineEntry(*routine);
    }
}

void ObjectTree::RunRoutines() {
    // Routines started during this pass have already run their first stretch; the fixed count
    // keeps them from being checked again before the next pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (routine.stopped) continue;
        if (!Object::IsAlive(routine.owner)) {
            StopRoutineEntry(routine);
            continue;
        }
        bool over = false;
        RunGuarded("routine", "wait", [&] { over = routine.handle.promise().wait.IsOver(); });
        if (over) ResumeRoutine(routine);
    }
}

void ObjectTree::AddDelayedCall(Object::Id owner, std::string name, std::function<void()> action, float seconds) {
    // The due time is absolute: a call added at 12.0 with 1.5 seconds falls due at 13.5 and fires
    // in the first pass that sees the clock there or later.
    delayedCalls_.push_back({owner, std::move(name), Time::SinceStart() + seconds, std::move(action)});
}

void ObjectTree::CancelDelayedCalls(Object::Id owner, const std::string* name) {
    for (auto& call : delayedCalls_) {
        // Only marked, because the cancel may come from an action that RunDelayedCalls is running,
        // and erasing would move the entries it indexes. A null name matches all calls of the
        // owner.
        if (call.owner == owner && (!name || call.name == *name)) call.done = true;
    }
}

bool ObjectTree::HasDelayedCall(Object::Id owner, std::string_view name) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(),
                       [&](const DelayedCall& call) { return !call.done && call.owner == owner && call.name == name; });
}

void ObjectTree::RunDelayedCalls() {
    const std::size_t count = delayedCalls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (delayedCalls_[i].done) continue;
        if (!Object::IsAlive(delayedCalls_[i].owner)) {
            delayedCalls_[i].done = true;
            continue;
        }
        if (Time::SinceStart() < delayedCalls_[i].due) continue;
        // Marked before the action runs, so inside it HasDelayedCall no longer counts this call,
        // and the action may add itself again under the same name.
        delayedCalls_[i].done = true;
        // Moved out: the call may add delayed calls and grow the list.
        auto action = std::move(delayedCalls_[i].action);
        const std::string name = delayedCalls_[i].name;
        RunGuarded(name, "Invoke", action);
    }
}

void ObjectTree::QueueDestroy(Object::Id id, float delay) {
    destroyQueue_.push_back({id, Time::SinceStart() + delay});
}

void ObjectTree::DestroyRoots(bool keepSurvivors) {
    // Collected first, since destroying a root takes it out of the list being walked.
    std::vector<GameObject*> doomed;
    for (const auto& root : roots_) {
        if (!keepSurvivors || !root->surviveSceneLoad_) doomed.push_back(root.get());
    }
    for (GameObject* root : doomed) {
        // An earlier destruction may already have removed this root, so its address is looked up
        // in the list before the pointer is used.
        if (std::any_of(roots_.begin(), roots_.end(), [root](const auto& owned) { return owned.get() == root; })) {
            Object::DestroyImmediate(root);
        }
    }
}

void ObjectTree::CompactLists() {
    std::erase(running_, nullptr);
    // OnBehaviourStopped writes through these indices, so they must match again after the erase.
    // With slots A, null, B, the behaviour B moves from 2 to 1.
    for (std::size_t i = 0; i < running_.size(); ++i) running_[i]->updateSlot_ = static_cast<int>(i);
    std::erase_if(routines_, [](const auto& routine) { return routine->stopped && !routine->handle; });
    std::erase_if(delayedCalls_, [](const DelayedCall& call) { return call.done; });
}

void ObjectTree::ForEachRunningBehaviour(const std::function<void(Behaviour&)>& visit) {
    for (GameObject* root : GameObject::SceneRoots()) {
        root->VisitTree(
            [&visit](GameObject& object) {
                // The count is read again at each step because the visit may change the component
                // list.
                for (std::size_t i = 0; i < object.Components().size(); ++i) {
                    Behaviour* behaviour = object.Components()[i]->AsBehaviour();
                    if (behaviour && behaviour->running_) visit(*behaviour);
                }
            },
            false);
    }
}

void ObjectTree::RunDueDestroys() {
    // Destruction may queue more destruction; keep going until nothing due is left.
    for (;;) {
        std::vector<Object::Id> due;
        for (auto& entry : destroyQueue_) {
            if (entry.due <= Time::SinceStart()) {
                due.push_back(entry.id);
                // Zero marks an entry as taken; real ids begin at 1. The whole batch leaves the
                // queue before anything is destroyed, as destruction may append to it. An entry
                // appended without delay is picked up by the next round, one with a delay stays.
                entry.id = 0;
            }
        }
        std::erase_if(destroyQueue_, [](const PendingDestroy& entry) { return entry.id == 0; });
        if (due.empty()) break;
        GameObject::DestroyAll(due);
    }
}

void ObjectTree::DestroySceneObjects() {
    DestroyRoots(true);
    // Counted after the roots are gone, so anything cached during their destruction steps still
    // carries the old count.
    ++endedScenes_;
}

void ObjectTree::SendApplicationFocus(bool hasFocus) {
    ForEachRunningBehaviour([hasFocus](Behaviour& behaviour) {
        RunGuarded(behaviour.Name(), "OnApplicationFocus", [&] { behaviour.OnApplicationFocus(hasFocus); });
    });
}

void ObjectTree::SendApplicationQuit() {
    ForEachRunningBehaviour([](Behaviour& behaviour) {
        RunGuarded(behaviour.Name(), "OnApplicationQuit", [&] { behaviour.OnApplicationQuit(); });
    });
}

}  // namespace engine
