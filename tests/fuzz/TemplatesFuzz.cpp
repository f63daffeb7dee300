// Any bytes as a screen template: it parses, builds, copies into the scene and is destroyed, or is
// refused with a fault.
#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/runtime/Fault.h"
#include "engine/scene/Prefab.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& fuzz = quintile::fuzz::FuzzEngine::Get();
    try {
        const auto prefab = engine::Prefab::Parse("Fuzzed", quintile::fuzz::FuzzEngine::Text(data, size));
        engine::GameObject* copy = prefab->Instantiate();
        fuzz.harness.Step();
        engine::Object::DestroyImmediate(copy);
    } catch (const engine::Fault&) {
        // Refused, as bad data should be.
    }
    return 0;
}
