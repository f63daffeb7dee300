#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Condition };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
    std::int64_t suspendedFrame = 0;

    bool IsOver() const;
};

/// A resumable routine written as a C++20 coroutine (`co_await NextFrame();`). Started with
/// `Behaviour::StartCoroutine`, which takes ownership.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr fault;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { fault = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine frame (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Names a running routine so it can be stopped; stays safe to use after the routine ended.
struct RoutineId {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

RoutineAwaiter NextFrame();
RoutineAwaiter WaitForSeconds(float seconds);
RoutineAwaiter WaitForSecondsRealtime(float seconds);
RoutineAwaiter WaitUntil(std::function<bool()> condition);

/// Waits until an asynchronous operation (anything with `IsDone()`, held by value) is done.
template <class Operation>
requires requires(const Operation& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
}
RoutineAwaiter WaitFor(Operation operation) {
    return WaitUntil([operation = std::move(operation)] { return operation.IsDone(); });
}

}  // namespace engine
