#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// How a tween that loops starts each new loop: from its start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

namespace detail {

/// One node of a tween time line: a tweener, a sequence or a wait. A position is in seconds on the
/// node's own time line: its delay, then its loops one after another.
///
/// Only the manager keeps roots; a sequence owns its children. The run state (`position`, `begun`,
/// `killed`, `abandoned`) is the root's; nested nodes are driven by their parent.
class TweenNode {
public:
    using Id = std::uint64_t;

    TweenNode() = default;
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    /// 0 for the waits and callbacks of a sequence, which have no handle.
    Id id = 0;
    float delay = 0.0f;
    /// Negative: endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
    TweenNode* parent = nullptr;

    double position = 0.0;
    bool begun = false;
    bool killed = false;
    /// Stops without any callback: a target is gone or the tween's own step failed.
    bool abandoned = false;

    virtual double LoopDuration() const = 0;
    /// Whether everything this node animates still exists.
    virtual bool TargetAlive() const { return true; }
    virtual void ForEachChild(const std::function<void(TweenNode&)>& /*visit*/) {}

    /// Delay plus every loop; infinite for an endless root.
    double Total() const;
    TweenNode& Root();
    const TweenNode& Root() const;
    bool Stopped() const;
    void Abandon() { Root().abandoned = true; }
    /// Active and past its delay.
    bool IsPlaying() const;
    /// Turns an endless root into one that ends with its current loop.
    void EndWithCurrentLoop();

    /// Plays forward from `from` to `to` (`from` < `to`), running callbacks on the way; a `from` below 0
    /// enters the node at its start. Returns false once the tween has to stop.
    bool Advance(double from, double to);
    /// Shows the state at `at` without callbacks; a node that never played shows nothing.
    void Seek(double at);

protected:
    /// Reads the start values, the first time the node plays.
    virtual void Capture() {}
    /// Plays one loop forward, local time `from` to `to` in [0, LoopDuration]; a `from` below 0 enters
    /// the loop at its start.
    virtual void PlayLoop(double from, double to) = 0;
    /// Shows local time `local` without callbacks.
    virtual void Show(double local) = 0;

private:
    /// Loops that really play: a loop of no length plays once, and only a root loops endlessly.
    std::int64_t LoopsToPlay() const;
    /// The loop that a local time lies in, counting a time on a boundary to the loop it ends.
    std::int64_t LoopAt(double local) const;
    bool RunCallback(const std::function<void()>& callback, const char* name);

    bool started_ = false;
};

}  // namespace detail
}  // namespace engine
