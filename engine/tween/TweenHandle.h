#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {

/// What every tween handle offers; `Self` is the handle type, so settings chain.
///
/// A handle is a value: an id of a tween in the running engine's `TweenManager`. Copies refer to the
/// same tween. Once the tween has ended, been killed or lost its target, every call is safe and does
/// nothing, and `IsActive` is false. Set a tween up before it starts; its start time in a sequence is
/// fixed when it is added. Callbacks run guarded: a fault they throw is logged and the tween goes on.
template <class Self>
class TweenHandle {
public:
    using Id = std::uint64_t;

    Id GetId() const { return id_; }
    bool IsActive() const { return Node() != nullptr; }
    /// Active and past its delay.
    bool IsPlaying() const {
        const detail::TweenNode* node = Node();
        return node && node->IsPlaying();
    }

    /// `count` loops (negative: endless; inside a sequence an endless tween plays once).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Configure([count, type](detail::TweenNode& node) {
            node.loops = count;
            node.loopType = type;
        });
    }
    Self& SetDelay(float seconds) {
        return Configure([seconds](detail::TweenNode& node) { node.delay = seconds > 0.0f ? seconds : 0.0f; });
    }
    /// Runs on real time, ignoring the time scale (for a tween outside every sequence).
    Self& SetUnscaledTime(bool unscaled = true) {
        return Configure([unscaled](detail::TweenNode& node) { node.unscaledTime = unscaled; });
    }
    /// Runs when the tween reaches its end (not when it is killed without completing).
    Self& OnComplete(std::function<void()> callback) {
        return Configure([&callback](detail::TweenNode& node) { node.onComplete = std::move(callback); });
    }
    /// Runs after every step of the tween.
    Self& OnUpdate(std::function<void()> callback) {
        return Configure([&callback](detail::TweenNode& node) { node.onUpdate = std::move(callback); });
    }
    /// Runs when the tween is killed, and after its completion; not when its target is destroyed.
    Self& OnKill(std::function<void()> callback) {
        return Configure([&callback](detail::TweenNode& node) { node.onKill = std::move(callback); });
    }

    /// Stops the tween; with `complete` it first jumps to its end (an endless one to the end of its
    /// current loop), running the callbacks on the way and its completion.
    void Kill(bool complete = false) const {
        if (TweenManager* manager = TweenManager::Running()) manager->Kill(id_, complete);
    }
    void Complete() const { Kill(true); }

protected:
    TweenHandle() = default;
    explicit TweenHandle(Id id) : id_(id) {}

    detail::TweenNode* Node() const {
        TweenManager* manager = TweenManager::Running();
        return manager ? manager->Find(id_) : nullptr;
    }

private:
    template <class Edit>
    Self& Configure(Edit&& edit) {
        if (detail::TweenNode* node = Node()) edit(*node);
        return static_cast<Self&>(*this);
    }

    Id id_ = 0;
};

}  // namespace engine
