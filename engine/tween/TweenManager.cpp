/*
 * Owns the top-level tweens and steps them in the frame's tween phase. The roots_ vector holds
 * ownership, while index_ finds nodes by id, nested ones included. Killing a root or nesting it
 * leaves its slot in place until the sweep at the end of Update, which keeps positions stable
 * while callbacks add, nest or kill tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Time.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenNode.h"

namespace engine {

namespace {
// Shared by every engine, so a handle kept from an earlier engine never finds a new tween.
TweenManager::Id nextId = 1;
}  // namespace

TweenManager::TweenManager() = default;

// Dropped without callbacks: the objects they would reach are gone by now.
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Running() {
    return ServiceRegistry::Exists() ? &ServiceRegistry::Current().Service<TweenManager>() : nullptr;
}

TweenManager::Id TweenManager::Add(std::unique_ptr<detail::TweenNode> node) {
    const Id id = nextId++;
    node->id = id;
    // The raw pointer stays good when ownership moves, since the node itself stays where it is.
    index_.emplace(id, node.get());
    roots_.push_back(std::move(node));
    return id;
}

detail::TweenNode* TweenManager::Find(Id id) const {
    const auto found = index_.find(id);
    if (found == index_.end()) return nullptr;
    return Live(*found->second);
}

detail::TweenNode* TweenManager::Live(detail::TweenNode& node) {
    if (node.Stopped()) return nullptr;
    // Over the moment its target goes, not at the next tween phase: no later call may reach the target.
    if (!node.Root().TargetAlive()) {
        node.Abandon();
        return nullptr;
    }
    return &node;
}

void TweenManager::Kill(Id id, bool complete) {
    detail::TweenNode* node = Find(id);
    if (!node) return;
    if (node->parent) {
        Debug::LogWarning("a tween inside a sequence is killed or completed through its sequence");
        return;
    }
    Kill(*node, complete);
}

void TweenManager::KillAll(bool complete) {
    // The count is fixed first, so tweens made by callbacks during this pass survive it.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (roots_[i] && Live(*roots_[i])) Kill(*roots_[i], complete);
    }
}

void TweenManager::Kill(detail::TweenNode& root, bool complete) {
    if (complete) {
        // Makes Total finite for an endless tween. Step then reaches the end and calls Kill again
        // without completion, which runs OnKill.
        root.EndWithCurrentLoop();
        Step(root, root.Total());
        return;
    }
    // Set before the callback, so a Kill on the same handle from inside OnKill finds nothing.
    root.killed = true;
    if (root.onKill) RunGuarded("tween", "OnKill", root.onKill);
}

void TweenManager::Nest(detail::SequenceNode& sequence, Id child, double start) {
    detail::TweenNode* node = Find(child);
    // A parentless node above the sequence can only be its root, so this one comparison rules out
    // a cycle.
    if (!node || node->parent || node == &sequence.Root()) {
        Debug::LogWarning("only a running tween outside every sequence can be added to a sequence");
        return;
    }
    // Recent tweens sit at the back.
    const auto slot =
        std::find_if(roots_.rbegin(), roots_.rend(), [node](const auto& root) { return root.get() == node; });
    // Leaves a null slot instead of erasing, because Update or KillAll may be walking roots_ by
    // index.
    sequence.Add(start, std::move(*slot));
}

void TweenManager::Update() {
    // Tweens made during the pass start in the next one.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenNode* root = roots_[i].get();
        if (!root || !Live(*root)) continue;
        const float delta = root->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // A tween that has begun rests while time stands still, but a new one still gets its first
        // step.
        if (root->begun && delta <= 0.0f) continue;
        Step(*root, root->position + delta);
    }
    std::erase_if(roots_, [this](const std::unique_ptr<detail::TweenNode>& root) {
        if (root && !root->Stopped()) return false;
        // Must come before the node is freed, or index_ would keep a dangling pointer.
        if (root) Unindex(*root);
        return true;
    });
}

void TweenManager::Step(detail::TweenNode& root, double to) {
    // The first step starts before 0, so it advances even with a zero delta and reaches whatever
    // lies at time 0.
    const double from = root.begun ? root.position : -1.0;
    root.begun = true;
    root.position = to;
    if (from < to) root.Advance(from, to);
    if (!root.Stopped() && to >= root.Total()) Kill(root, false);
}

void TweenManager::Unindex(detail::TweenNode& node) {
    index_.erase(node.id);
    node.ForEachChild([this](detail::TweenNode& child) { Unindex(child); });
}

}  // namespace engine
