#include "sdk/SdkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/SwitchListener.h"

void RegisterSdkComponents() {
    engine::ComponentRegistry::Register<SwitchListener>("SwitchListener");
}
