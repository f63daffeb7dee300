#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

namespace detail {
class SequenceNode;
}

/// A handle to a sequence: a time line of tweens, other sequences, waits and callbacks.
///
/// A tween added to a sequence stops running on its own and plays when the sequence reaches it; it
/// reads its start values then. Children that start at the same time play in the order they were
/// added. A sequence with no target lives until it ends or is killed; one whose tweens have a target
/// ends quietly when any of those targets is destroyed. In a yoyo loop the way back shows the tweens
/// backwards without running callbacks.
class Sequence : public TweenHandle<Sequence> {
public:
    /// An empty handle: never active.
    Sequence() = default;
    static Sequence Create();

    /// Adds `tween` at the current end.
    template <class T>
    Sequence& Append(const TweenHandle<T>& tween) {
        return Place(tween.GetId(), At::End, 0.0);
    }
    /// Adds `tween` at the start of the tween added last.
    template <class T>
    Sequence& Join(const TweenHandle<T>& tween) {
        return Place(tween.GetId(), At::LastStart, 0.0);
    }
    /// Adds `tween` to start `atTime` seconds into the sequence.
    template <class T>
    Sequence& Insert(float atTime, const TweenHandle<T>& tween) {
        return Place(tween.GetId(), At::Time, atTime);
    }
    Sequence& AppendInterval(float seconds);
    /// Moves everything `seconds` later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    enum class At { End, LastStart, Time };

    using TweenHandle::TweenHandle;
    detail::SequenceNode* Timeline() const;
    Sequence& Place(Id tween, At at, double time);
};

}  // namespace engine
