/*
 * Puts `Binding` into the engine's component registry under the text "Binding".
 */
#include "model/ModelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "model/Binding.h"

void RegisterModelComponents() {
    engine::ComponentRegistry::Register<Binding>("Binding");
}
