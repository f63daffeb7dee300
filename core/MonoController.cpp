/*
 * Keeps the relay object across scene loads and empties its listener lists on destruction.
 */
#include "core/MonoController.h"

#include "engine/object/GameObject.h"

void MonoController::Start() {
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

void MonoController::OnDestroy() {
    updateEvent.Clear();
    fixedUpdateEvent.Clear();
    lateUpdateEvent.Clear();
}
