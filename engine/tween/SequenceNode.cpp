#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine::detail {

void SequenceNode::Add(double start, std::unique_ptr<TweenNode> child) {
    if (child->id != 0) lastTweenStart_ = start;
    child->parent = this;
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), start,
                                        [](double at, const Entry& entry) { return at < entry.start; });
    entries_.insert(after, Entry{start, std::move(child)});
}

void SequenceNode::Shift(double seconds) {
    for (Entry& entry : entries_) entry.start += seconds;
    lastTweenStart_ += seconds;
}

double SequenceNode::LoopDuration() const {
    double length = 0.0;
    for (const Entry& entry : entries_) length = std::max(length, entry.start + entry.node->Total());
    return length;
}

bool SequenceNode::TargetAlive() const {
    return std::all_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.node->TargetAlive(); });
}

void SequenceNode::ForEachChild(const std::function<void(TweenNode&)>& visit) {
    for (Entry& entry : entries_) visit(*entry.node);
}

void SequenceNode::PlayLoop(double from, double to) {
    // By index: a callback may add to this sequence while it plays.
    for (std::size_t i = 0; i < entries_.size() && !Stopped(); ++i) {
        const double start = entries_[i].start;
        TweenNode& child = *entries_[i].node;
        if (from < start + child.Total() && to >= start) child.Advance(from - start, to - start);
    }
}

void SequenceNode::Show(double local) {
    // Children not reached yet are rewound last to first, then the rest are shown in order, so the
    // child that last touched a value decides it.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].start > local) entries_[i].node->Seek(0.0);
    }
    for (Entry& entry : entries_) {
        if (entry.start <= local) entry.node->Seek(local - entry.start);
    }
}

}  // namespace engine::detail
