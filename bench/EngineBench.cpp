/*
 * Times the engine's work on scene objects with no drawing: running their updates, copying a tree,
 * destroying siblings and finding a nested rectangle. Each benchmark first makes a harness and
 * then creates its objects through the engine's static calls. What belongs to setup stays outside
 * the timed loop or between the pause and resume of the clock.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/testing/Harness.h"

namespace {

// Does next to nothing in its callbacks, so the time measured is mostly the engine's cost of
// calling them.
class Ticker : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Ticker>(*this); }
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
    void FixedUpdate() override { ++ticks; }
};

void FrameWith1000Behaviours(benchmark::State& state) {
    engine::testing::Harness harness;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    // One frame runs before the timing, so the behaviours' first frame is not measured.
    harness.Step();
    for (auto _ : state) harness.Step(0.02f);  // one fixed step and one update each
}
BENCHMARK(FrameWith1000Behaviours);

void Instantiate50ObjectTree(benchmark::State& state) {
    engine::testing::Harness harness;
    engine::GameObject* root = engine::GameObject::CreateUI("Root");
    engine::GameObject* parent = root;
    for (int i = 1; i < 50; ++i) {
        // Every fifth node hangs from the root and the others from the node before. Nodes 1 to 4
        // form one chain, 5 to 9 the next and so on to 45 to 49: ten chains, 50 objects with the
        // root.
        auto* child = engine::GameObject::CreateUI("Node", (i % 5 == 0 ? root : parent)->GetTransform());
        child->AddComponent<Ticker>();
        parent = child;
    }
    for (auto _ : state) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*root);
        // Removed at once so that copies do not pile up; the time covers both the copy and its
        // removal.
        engine::Object::DestroyImmediate(copy);
    }
}
BENCHMARK(Instantiate50ObjectTree);

constexpr int siblingCount = 10000;

// Refills the caller's vector, clearing it first because the pointers from the previous round are
// dead.
engine::GameObject* ParentOfSiblings(std::vector<engine::GameObject*>& children) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    children.clear();
    for (int i = 0; i < siblingCount; ++i) {
        children.push_back(engine::GameObject::Create("Child", parent->GetTransform()));
    }
    return parent;
}

/// 10,000 siblings destroyed each on its own (the frame's end removes them all), or through their parent
/// (the floor).
void DestroySiblings(benchmark::State& state) {
    const bool oneByOne = state.range(0) != 0;
    engine::testing::Harness harness;
    std::vector<engine::GameObject*> children;
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* parent = ParentOfSiblings(children);
        state.ResumeTiming();
        if (oneByOne) {
            for (auto* child : children) engine::Object::Destroy(child);
        } else {
            engine::Object::Destroy(parent);
        }
        harness.Step();
        state.PauseTiming();
        // Here only the children were destroyed, so the parent is removed off the clock before the
        // next round makes another.
        if (oneByOne) engine::Object::DestroyImmediate(parent);
        state.ResumeTiming();
    }
}
BENCHMARK(DestroySiblings)->ArgName("oneByOne")->Arg(1)->Arg(0);

/// The world rectangle of the deepest of a chain of stretched interface rectangles.
void WorldRectAtDepth(benchmark::State& state) {
    engine::testing::Harness harness;
    engine::GameObject* node = engine::GameObject::CreateUI("Root");
    // The root counts as the first level, so an argument of 8 adds 7 nodes.
    for (int depth = 1; depth < state.range(0); ++depth) {
        node = engine::GameObject::CreateUI("Node", node->GetTransform());
        engine::RectTransform* rect = node->GetRectTransform();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {-2.0f, -2.0f};
    }
    const engine::RectTransform* deepest = node->GetRectTransform();
    for (auto _ : state) benchmark::DoNotOptimize(deepest->WorldRect());
}
BENCHMARK(WorldRectAtDepth)->Arg(8)->Arg(32)->Arg(128);

}  // namespace
