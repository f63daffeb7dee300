#include "engine/testing/Harness.h"

#include <cstdlib>
#include <string>

#include "engine/runtime/Random.h"

namespace engine::testing {

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintile-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Fault("cannot create a temporary data folder");
    return pattern;
}

}  // namespace

Harness::Harness() : Harness(std::filesystem::path{}) {}

Harness::Harness(std::filesystem::path assetRoot) : dataDir_(MakeTemporaryFolder()), assetRoot_(std::move(assetRoot)) {
    Restart();
}

Harness::~Harness() {
    engine_.reset();
    std::error_code error;
    std::filesystem::remove_all(dataDir_, error);
}

void Harness::Restart() {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineSettings{dataDir_, true, assetRoot_});
    Random::InitState(12345);
}

void Harness::Step(float dt) {
    engine_->Step(dt);
}

void Harness::Advance(float seconds, float dt) {
    // Compare against a tolerance: a sum of 1/60 steps never lands exactly on the target.
    float left = seconds;
    while (left > 1e-5f) {
        const float frame = left < dt ? left : dt;
        engine_->Step(frame);
        left -= frame;
    }
}

}  // namespace engine::testing
