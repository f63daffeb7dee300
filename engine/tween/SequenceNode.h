#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

/// A time line of child nodes, each starting at its own time. Children that start together play in
/// the order they were added; so do children that animate the same value one after another.
class SequenceNode : public TweenNode {
public:
    /// Adds a child starting at `start` seconds into the sequence.
    void Add(double start, std::unique_ptr<TweenNode> child);
    /// Moves every child `seconds` later.
    void Shift(double seconds);
    /// Start of the child that the last `Add` of a tween placed (a join starts there too).
    double LastTweenStart() const { return lastTweenStart_; }

    double LoopDuration() const override;
    bool TargetAlive() const override;
    void ForEachChild(const std::function<void(TweenNode&)>& visit) override;

protected:
    void PlayLoop(double from, double to) override;
    void Show(double local) override;

private:
    struct Entry {
        double start;
        std::unique_ptr<TweenNode> node;
    };

    std::vector<Entry> entries_;
    double lastTweenStart_ = 0.0;
};

/// A stretch of time that animates nothing; with no length and a completion callback it is a
/// sequence's callback.
class WaitNode : public TweenNode {
public:
    explicit WaitNode(double length) : length_(length > 0.0 ? length : 0.0) {}

    double LoopDuration() const override { return length_; }

protected:
    void PlayLoop(double /*from*/, double /*to*/) override {}
    void Show(double /*local*/) override {}

private:
    double length_;
};

}  // namespace engine::detail
