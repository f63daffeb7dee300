/*
 * Turns chained calls on a sequence handle into edits of its SequenceNode. Every edit looks the
 * node up again through Timeline, and without a node it logs a warning and returns the handle
 * unchanged. Tweens are handed over by id through the manager's Nest, while waits and callbacks
 * are built here and added to the node directly.
 */
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "engine/tween/SequenceNode.h"

namespace engine {

namespace {

void AddCallback(detail::SequenceNode& sequence, double atTime, std::function<void()> callback) {
    auto call = std::make_unique<detail::WaitNode>(0.0);
    call->onComplete = std::move(callback);
    sequence.Add(atTime, std::move(call));
}

}  // namespace

Sequence Sequence::Create() {
    TweenManager* manager = TweenManager::Running();
    if (!manager) throw Fault("sequences need a running engine");
    return Sequence(manager->Add(std::make_unique<detail::SequenceNode>()));
}

detail::SequenceNode* Sequence::Timeline() const {
    // The cast relies on Create, which pairs a Sequence handle with the id of a SequenceNode.
    auto* sequence = static_cast<detail::SequenceNode*>(Node());
    if (!sequence) Debug::LogWarning("a sequence that has ended or was never created cannot take more");
    return sequence;
}

Sequence& Sequence::Place(Id tween, At at, double time) {
    if (detail::SequenceNode* sequence = Timeline()) {
        // With a 2 s tween at 0 and then a 0.5 s tween at 1, End gives 2 and LastStart gives 1.
        const double start = at == At::End         ? sequence->LoopDuration()
                             : at == At::LastStart ? sequence->LastTweenStart()
                                                   : time;
        // Running is not null here, because Timeline has just found the node through it.
        TweenManager::Running()->Nest(*sequence, tween, start);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::SequenceNode* sequence = Timeline()) {
        sequence->Add(sequence->LoopDuration(), std::make_unique<detail::WaitNode>(seconds));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (detail::SequenceNode* sequence = Timeline()) {
        // Shifting comes first; the other way round, the new wait would move along with the rest.
        sequence->Shift(seconds);
        sequence->Add(0.0, std::make_unique<detail::WaitNode>(seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::SequenceNode* sequence = Timeline())
        AddCallback(*sequence, sequence->LoopDuration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (detail::SequenceNode* sequence = Timeline()) AddCallback(*sequence, atTime, std::move(callback));
    return *this;
}

}  // namespace engine
