/*
 * Times one engine step while 1000 tweens run on as many objects, split evenly over four kinds.
 * Objects and tweens are created before the loop, so the figures hold the stepping alone.
 */
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"

namespace {

void FrameWith1000Tweens(benchmark::State& state) {
    engine::testing::Harness harness;
    for (int i = 0; i < 1000; ++i) {
        engine::Transform* tile = engine::GameObject::Create("Tile")->GetTransform();
        // Endless, so every frame steps all of them; a mix of the kinds the game runs most.
        switch (i % 4) {
            case 0:
                engine::Tween::Scale(tile, 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::Tween::Move(tile, {100.0f, 50.0f, 0.0f}, 0.3f).SetLoops(-1);
                break;
            case 2:
                engine::Tween::LocalRotate(tile, {0.0f, 0.0f, 360.0f}, 1.0f).SetLoops(-1);
                break;
            default:
                engine::Tween::ShakePosition(tile, 0.5f, {10.0f, 10.0f, 0.0f}).SetLoops(-1);
                break;
        }
    }
    // One step outside the timing, so that whatever the tweens do only on their first step is not
    // counted.
    harness.Step();
    for (auto _ : state) harness.Step();
}
BENCHMARK(FrameWith1000Tweens);

}  // namespace
