/*
 * Decides when a suspended routine may go on, and destroys coroutine frames that still have an
 * owner. NextFrame and the other wait functions build a RoutineWait; co_await then moves it into
 * the routine's promise, where IsOver can be asked against the Time clocks.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/Time.h"

namespace engine {

bool RoutineWait::IsOver() const {
    // Holds for each kind, so even WaitForSeconds(0) or a condition that is already true waits for
    // a later frame.
    if (Time::FrameCount() <= suspendedFrame) return false;
    switch (kind) {
        case Kind::NextFrame:
            return true;
        case Kind::ScaledSeconds:
            return Time::SinceStart() >= until;
        case Kind::RealSeconds:
            return Time::UnscaledSinceStart() >= until;
        case Kind::Condition:
            return !condition || condition();
    }
    return true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void RoutineAwaiter::await_suspend(Routine::Handle handle) noexcept {
    // Stamped at suspension, because the awaiter was built earlier with a placeholder 0.
    wait.suspendedFrame = Time::FrameCount();
    handle.promise().wait = std::move(wait);
}

RoutineAwaiter NextFrame() {
    return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}, 0}};
}

RoutineAwaiter WaitForSeconds(float seconds) {
    // The deadline is absolute and counts from this call: at 10.0 scaled seconds, a wait of 2.5
    // ends at 12.5.
    return {RoutineWait{RoutineWait::Kind::ScaledSeconds, Time::SinceStart() + seconds, {}, 0}};
}

RoutineAwaiter WaitForSecondsRealtime(float seconds) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, Time::UnscaledSinceStart() + seconds, {}, 0}};
}

RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Condition, 0.0, std::move(condition), 0}};
}

}  // namespace engine
