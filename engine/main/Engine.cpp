/*
 * Runs the engine frame by frame and makes itself reachable as the current engine. Step sets the
 * clock first and then drives the object tree and the service hooks, all of which read the same
 * Time values. Deferred destroys and scene switches are left to the end of the frame, after
 * updates and rendering.
 */
#include "engine/main/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/SaveQueue.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() : Engine(Settings{}) {}

Engine::Engine(Settings settings) : services_(std::move(settings)), scenes_(std::make_unique<SceneManager>()) {
    services_.SetLoop(this);
    current = this;
}

Engine::~Engine() {
    // Destruction steps still reach this engine.
    objects_.DestroyAll();
    current = nullptr;
    services_.SetLoop(nullptr);
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(float realDeltaSeconds) {
    Debug::DispatchMainThreadHooks();
    // A long stall moves the game on by no more than maximumDeltaTime, and a negative delta counts
    // as 0.
    const float unscaled = std::clamp(realDeltaSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime_ = unscaled;
    Time::unscaledTime_ += unscaled;
    Time::deltaTime_ = unscaled * Time::timeScale_;
    ++Time::frameCount_;

    objects_.RunPendingStarts();
    RunFixedSteps();
    // Moves on after the fixed steps, which therefore still see the previous frame's time_.
    Time::time_ += Time::deltaTime_;
    // Behaviours made during the fixed steps start before their first Update.
    objects_.RunPendingStarts();
    services_.RunFrameHooks(FramePhase::BeforeUpdate);
    objects_.RunUpdates();
    objects_.RunRoutines();
    objects_.RunDelayedCalls();
    services_.RunFrameHooks(FramePhase::Tweens);
    objects_.RunLateUpdates();
    services_.RunFrameHooks(FramePhase::Render);
    EndOfFrame();
}

void Engine::RunFixedSteps() {
    const float frameDelta = Time::deltaTime_;
    fixedAccumulator_ += frameDelta;
    // Code run in a fixed step reads deltaTime_ as the length of that step; the frame's own value
    // is put back after the loop.
    Time::deltaTime_ = Time::fixedDeltaTime_;
    // A little slack, so 0.02 s of frames that sum with rounding error still make their step.
    constexpr double slack = 1e-6;
    // With steps of 0.02 s, a frame of 0.05 s makes two and leaves 0.01 s, which counts towards
    // the next frame.
    while (fixedAccumulator_ + slack >= Time::fixedDeltaTime_) {
        fixedAccumulator_ -= Time::fixedDeltaTime_;
        objects_.RunFixedUpdates();
    }
    Time::deltaTime_ = frameDelta;
}

void Engine::EndOfFrame() {
    objects_.RunDueDestroys();
    if (auto scene = scenes_->TakePendingScene()) {
        // The old scene's objects go before the new scene is built, so this pass does not meet the
        // new ones.
        objects_.DestroySceneObjects();
        scenes_->Build(*scene);
    }
    objects_.CompactLists();
}

void Engine::SetApplicationFocus(bool hasFocus) {
    objects_.SendApplicationFocus(hasFocus);
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the handlers run, so a Quit called from one of them returns at once.
    quitRequested_ = true;
    objects_.SendApplicationQuit();
    // The last saves are on disk before the program may end.
    services_.Service<SaveQueue>().Drain();
}

}  // namespace engine
