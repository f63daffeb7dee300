#pragma once

#include <filesystem>
#include <memory>

#include "engine/runtime/Engine.h"

namespace engine::testing {

/// A fresh headless engine for one test: its own temporary per-user data folder (removed afterwards)
/// and a fixed random seed.
class Harness {
public:
    static constexpr float defaultFrame = 1.0f / 60.0f;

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

private:
    std::filesystem::path dataDir_;
    std::filesystem::path assetRoot_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
