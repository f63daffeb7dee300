#pragma once

#include <cstdint>

namespace engine {

/// Frame clock of the running engine. Scaled values follow `TimeScale`; inside a fixed step
/// `DeltaTime` reads the fixed step.
class Time {
public:
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static float FixedDeltaTime() { return fixedDeltaTime_; }
    /// Scaled seconds since the engine started.
    static double SinceStart() { return time_; }
    static double UnscaledSinceStart() { return unscaledTime_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    static std::int64_t FrameCount() { return frameCount_; }
    /// Longest stretch of real time one frame may advance the clock by.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Engine;
    friend class ServiceRegistry;
    static void Reset();

    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline float timeScale_ = 1.0f;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace engine
