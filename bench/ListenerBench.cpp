#include <benchmark/benchmark.h>

#include <vector>

#include "core/BasePanel.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int listenerCount = 10000;

class Panel : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Panel>(*this); }
};

/// Panels made and destroyed in one go; each adds three relay hooks in its creation step.
void CreatePanels(benchmark::State& state) {
    engine::testing::Harness harness;
    MonoManager::GetInstance();
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> panels(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (auto& panel : panels) {
            panel = engine::GameObject::Create("Panel");
            panel->AddComponent<Panel>();
        }
        state.PauseTiming();
        for (auto* panel : panels) engine::Object::DestroyImmediate(panel);
        state.ResumeTiming();
    }
}
BENCHMARK(CreatePanels)->Arg(100)->Arg(1000);

struct Listener {
    void Hear() {}
};

/// Subscribes 10,000 listeners to the bus and takes them out again, first in first out.
void AddAndRemoveBusListeners(benchmark::State& state) {
    engine::testing::Harness harness;
    EventCenter& bus = EventCenter::GetInstance();
    std::vector<Listener> listeners(listenerCount);
    for (auto _ : state) {
        for (auto& listener : listeners) bus.AddEventListener(SWITCH_CHANGE, {&listener, &Listener::Hear});
        for (auto& listener : listeners) bus.RemoveEventListener(SWITCH_CHANGE, {&listener, &Listener::Hear});
    }
}
BENCHMARK(AddAndRemoveBusListeners);

/// The same through the relay, last in first out (what panels do when a screen closes).
void AddAndRemoveRelayListeners(benchmark::State& state) {
    engine::testing::Harness harness;
    MonoManager& relay = MonoManager::GetInstance();
    std::vector<Listener> listeners(listenerCount);
    for (auto _ : state) {
        for (auto& listener : listeners) relay.AddUpdateListener({&listener, &Listener::Hear});
        for (auto i = listeners.size(); i-- > 0;) relay.RemoveUpdateListener({&listeners[i], &Listener::Hear});
    }
}
BENCHMARK(AddAndRemoveRelayListeners);

/// The floor: the same delegates pushed onto a plain vector.
void AddListenersToAPlainVector(benchmark::State& state) {
    std::vector<Listener> listeners(listenerCount);
    for (auto _ : state) {
        std::vector<engine::Delegate<>> plain;
        for (auto& listener : listeners) plain.emplace_back(&listener, &Listener::Hear);
        benchmark::DoNotOptimize(plain.data());
    }
}
BENCHMARK(AddListenersToAPlainVector);

}  // namespace
