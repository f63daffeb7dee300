#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime/ServiceRegistry.h"

namespace engine {

namespace detail {
class SequenceNode;
class TweenNode;
}  // namespace detail

template <class Self>
class TweenHandle;
class Tween;
class Sequence;

/// Runs every tween and sequence of one engine, in the frame's tween phase. Reach it with
/// `ServiceRegistry::Current().Service<TweenManager>()`.
///
/// A new tween starts in the next tween phase (its first step takes that frame's whole time). A tween
/// ends when it completes or is killed; a tween whose target is destroyed, or whose sequence holds a
/// tween with a destroyed target, is over as soon as that target is gone and is dropped quietly, without
/// any callback.
class TweenManager : public EngineService<TweenManager> {
public:
    using Id = std::uint64_t;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Kills every tween and sequence; with `complete` each first jumps to its end and runs its completion.
    void KillAll(bool complete = false);

private:
    template <class Self>
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;

    /// The manager of the running engine; null when there is none.
    static TweenManager* Running();

    Id Add(std::unique_ptr<detail::TweenNode> node);
    /// The node of a tween that is still active, or null.
    detail::TweenNode* Find(Id id) const;
    /// The node while it is active; one whose target is gone is dropped here.
    static detail::TweenNode* Live(detail::TweenNode& node);
    void Kill(Id id, bool complete);
    /// Moves the running tween `child` into `sequence`, starting `start` seconds into it.
    void Nest(detail::SequenceNode& sequence, Id child, double start);

    void Update();
    void Step(detail::TweenNode& root, double to);
    void Kill(detail::TweenNode& root, bool complete);
    void Unindex(detail::TweenNode& node);

    ScopedFrameHook hook_{FramePhase::Tweens, [this] { Update(); }};
    std::vector<std::unique_ptr<detail::TweenNode>> roots_;
    std::unordered_map<Id, detail::TweenNode*> index_;
};

}  // namespace engine
