/*
 * Translates a node's own clock, with its delay and loops, into calls to PlayLoop and Show, which
 * work in time within one loop. Advance plays forward and runs callbacks; Seek just displays a
 * moment. A sequence drives its children through the same two methods. Stopping is read from the
 * root, so a whole tree stops together.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Guard.h"

namespace engine::detail {

namespace {
constexpr double endless = std::numeric_limits<double>::infinity();
}

// Returns -1 for endless. A node without length plays once, which also keeps zero out of the
// divisions by loop length; an endless child plays once so its sequence has a finite length.
std::int64_t TweenNode::LoopsToPlay() const {
    if (LoopDuration() <= 0.0) return 1;
    if (loops < 0) return parent ? 1 : -1;
    return std::max(loops, 1);
}

double TweenNode::Total() const {
    const std::int64_t count = LoopsToPlay();
    // The delay counts once, not per loop: a delay of 1 and three loops of 2 s total 7.
    return count < 0 ? endless : delay + static_cast<double>(count) * LoopDuration();
}

TweenNode& TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

const TweenNode& TweenNode::Root() const {
    return const_cast<TweenNode*>(this)->Root();
}

bool TweenNode::Stopped() const {
    const TweenNode& root = Root();
    return root.killed || root.abandoned;
}

bool TweenNode::IsPlaying() const {
    const TweenNode& root = Root();
    return !root.Stopped() && root.position >= root.delay;
}

std::int64_t TweenNode::LoopAt(double local) const {
    const double length = LoopDuration();
    if (local <= 0.0 || length <= 0.0) return 0;
    // A boundary belongs to the loop that ends there: with 2 s loops, 4.0 is in loop 1 and 4.1 in
    // loop 2.
    return static_cast<std::int64_t>(std::ceil(local / length)) - 1;
}

void TweenNode::EndWithCurrentLoop() {
    if (LoopsToPlay() >= 0) return;
    // Counted from the loop's start, so the end always lies ahead of the current position.
    const double local = std::max(position - delay, 0.0);
    // At 5 s into 2 s loops this is 2, so three loops remain set and the end is 6.
    const double current = std::floor(local / LoopDuration());
    loops = static_cast<int>(std::min(current + 1.0, static_cast<double>(std::numeric_limits<int>::max())));
}

bool TweenNode::Advance(double from, double to) {
    if (to < delay) return !Stopped();
    if (!started_) {
        started_ = true;
        // Runs once, at the first step past the delay, so later loops reuse the same start values.
        Capture();
        if (Stopped()) return false;
    }
    const double length = LoopDuration();
    const std::int64_t count = LoopsToPlay();
    const double end = count < 0 ? endless : static_cast<double>(count) * length;
    const double localFrom = from - delay;
    const bool finishes = to - delay >= end;
    const double localTo = finishes ? end : to - delay;

    if (length <= 0.0) {
        PlayLoop(-1.0, 0.0);
    } else {
        const std::int64_t first = LoopAt(localFrom);
        const std::int64_t last = finishes ? count - 1 : LoopAt(localTo);
        for (std::int64_t loop = first; loop <= last && !Stopped(); ++loop) {
            const double loopStart = static_cast<double>(loop) * length;
            // A segment start of -1 lets a sequence play a zero-length child at 0; a start of 0
            // passes it over.
            const bool entering = loop > first || localFrom < 0.0;
            // A yoyo turn has just been shown by the loop before; a restart plays its start again.
            const double segmentFrom =
                !entering ? localFrom - loopStart : (loop == 0 || loopType == LoopType::Restart ? -1.0 : 0.0);
            const double segmentTo = loop < last || finishes ? length : localTo - loopStart;
            // Happens when the last step stopped exactly on a boundary, whose loop has already
            // been played out.
            if (!entering && segmentFrom >= segmentTo) continue;
            if (loopType == LoopType::Yoyo && loop % 2 == 1) {
                // The way back is shown, not played: 0.5 s into a 2 s loop displays 1.5.
                Show(length - segmentTo);
            } else {
                if (entering && loop > 0 && loopType == LoopType::Restart) Show(0.0);
                PlayLoop(segmentFrom, segmentTo);
            }
        }
    }
    // OnUpdate precedes OnComplete, so a kill from OnUpdate prevents the completion.
    if (Stopped() || !RunCallback(onUpdate, "OnUpdate")) return false;
    if (finishes && !RunCallback(onComplete, "OnComplete")) return false;
    return true;
}

void TweenNode::Seek(double at) {
    // Before Capture there are no start values to go back to.
    if (!started_) return;
    const double length = LoopDuration();
    if (length <= 0.0) {
        Show(0.0);
        return;
    }
    const std::int64_t count = LoopsToPlay();
    const double end = count < 0 ? endless : static_cast<double>(count) * length;
    const double local = std::clamp(at - delay, 0.0, end);
    const std::int64_t loop = LoopAt(local);
    double inLoop = local >= end ? length : local - static_cast<double>(loop) * length;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) inLoop = length - inLoop;
    Show(inLoop);
}

bool TweenNode::RunCallback(const std::function<void()>& callback, const char* name) {
    if (!callback) return true;
    // A callback usually reaches for what its tween animates; with any of that gone it must not run.
    if (!Root().TargetAlive()) {
        Abandon();
        return false;
    }
    RunGuarded("tween", name, callback);
    return !Stopped();
}

}  // namespace engine::detail
