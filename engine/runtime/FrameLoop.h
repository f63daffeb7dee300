#pragma once

namespace engine {

/// What drives the frames from outside: a window's event pump or a test harness steps it, reports focus
/// changes and asks it to quit. The engine's frame loop implements it.
class FrameLoop {
public:
    /// Runs one frame that took `realDeltaSeconds` of real time.
    virtual void Step(float realDeltaSeconds) = 0;
    virtual void SetApplicationFocus(bool hasFocus) = 0;
    /// Sends `OnApplicationQuit` to every running behaviour and asks the frame loop to stop.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;

protected:
    FrameLoop() = default;
    ~FrameLoop() = default;
    FrameLoop(const FrameLoop&) = default;
    FrameLoop& operator=(const FrameLoop&) = default;
};

}  // namespace engine
