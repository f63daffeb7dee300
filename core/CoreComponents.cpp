/*
 * Binds three component types to the text names under which templates ask for them;
 * RegisterGameComponents covers the same three.
 */
#include "core/CoreComponents.h"

#include "core/Com_Hint.h"
#include "core/MonoStub.h"
#include "core/PoolObjs.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterCoreComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Com_Hint>("Com_Hint");
    ComponentRegistry::Register<PoolObjs>("PoolObjs");
    ComponentRegistry::Register<MonoStub>("MonoStub");
}
