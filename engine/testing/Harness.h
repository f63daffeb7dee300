#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/main/Engine.h"
#include "engine/object/Math.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/InputEvent.h"

namespace engine::testing {

/// A fresh headless engine for one test: its own temporary per-user data folder (removed afterwards),
/// a fixed random seed and a fake clock.
///
/// The clock is what `DateTime::Now()` reads while the harness lives. It starts at `DefaultStart()` for
/// every harness, moves on by the real time of each frame that `Step`, `Advance` and the input helpers
/// run, and jumps with `SetNow` or `AdvanceClock` (time that passes without frames: the game closed or in
/// the background). `Restart` keeps it running; the harness's end gives `DateTime::Now()` back to the
/// system clock. One harness at a time, like the engine.
class Harness {
public:
    static constexpr float defaultFrame = 1.0f / 60.0f;
    /// Monday 2025-03-03 10:00:00, local time: mid-month, mid-morning, far from a day's or month's end.
    static DateTime DefaultStart() { return DateTime(2025, 3, 3, 10, 0, 0); }

    Harness();
    /// The same with the engine's asset folder set (bundles, resources, read-only data).
    explicit Harness(std::filesystem::path assetRoot);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Engine& GetEngine() { return *engine_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    /// Runs one frame of `dt` seconds.
    void Step(float dt = defaultFrame);
    /// Runs frames of `dt` until `seconds` have passed (the last frame may be shorter).
    void Advance(float seconds, float dt = defaultFrame);
    /// Ends the current engine and starts a new one on the same data folder (a restart of the game).
    void Restart();

    /// The fake clock's time, as `DateTime::Now()` reads it.
    DateTime Now() const;
    /// Sets the clock; frames and `AdvanceClock` move on from there.
    void SetNow(DateTime time);
    /// Moves the clock on without running a frame.
    void AdvanceClock(TimeSpan span);

    // Input, delivered through the event system the way the window delivers it. An object is named as
    // `GameObject::Find` finds it (active ones only); a name that matches none is a fault.

    /// Presses and releases the pointer on the object's centre, a frame each.
    void Click(std::string_view objectName);
    /// Presses on the object's centre, moves by (dx, dy) in `steps` equal moves of a frame each, releases.
    void Drag(std::string_view objectName, float dx, float dy, int steps = 10);
    /// Turns the mouse wheel by `notches` (positive: away from the user) over the object's centre, a frame.
    void Scroll(std::string_view objectName, float notches);
    /// Clicks the input field, replaces its text as keys would, and ends the edit with Enter.
    void Type(std::string_view inputName, std::string_view text);
    /// The object's centre in screen pixels.
    Vector2 ScreenPositionOf(std::string_view objectName) const;
    // Single events, queued for the next frame: call `Step` to deliver them.
    void PointerDown(Vector2 at);
    void PointerMove(Vector2 to);
    void PointerUp(Vector2 at);
    void SendText(std::string text);
    void PressKey(Key key);

private:
    std::filesystem::path dataDir_;
    std::filesystem::path assetRoot_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
