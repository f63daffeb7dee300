/*
 * Binds component types to their text names. The first three repeat RegisterCoreComponents, so a
 * run that calls both relies on the registry accepting a name twice.
 */
#include "core/GameComponents.h"

#include "core/Com_Hint.h"
#include "core/MonoStub.h"
#include "core/PoolObjs.h"
#include "engine/scene/ComponentRegistry.h"
#include "model/Binding.h"
#include "sdk/SwitchListener.h"

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Com_Hint>("Com_Hint");
    ComponentRegistry::Register<PoolObjs>("PoolObjs");
    ComponentRegistry::Register<MonoStub>("MonoStub");
    ComponentRegistry::Register<Binding>("Binding");
    ComponentRegistry::Register<SwitchListener>("SwitchListener");
}
