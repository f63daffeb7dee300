#include <benchmark/benchmark.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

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
    harness.Step();
    for (auto _ : state) harness.Step(0.02f);  // one fixed step and one update each
}
BENCHMARK(FrameWith1000Behaviours);

void Instantiate50ObjectTree(benchmark::State& state) {
    engine::testing::Harness harness;
    engine::GameObject* root = engine::GameObject::CreateUI("Root");
    engine::GameObject* parent = root;
    for (int i = 1; i < 50; ++i) {
        auto* child = engine::GameObject::CreateUI("Node", (i % 5 == 0 ? root : parent)->GetTransform());
        child->AddComponent<Ticker>();
        parent = child;
    }
    for (auto _ : state) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*root);
        engine::Object::DestroyImmediate(copy);
    }
}
BENCHMARK(Instantiate50ObjectTree);

}  // namespace
