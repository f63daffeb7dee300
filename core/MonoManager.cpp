#include "core/MonoManager.h"

#include "engine/object/GameObject.h"

MonoManager::MonoManager() {
    auto* object = engine::GameObject::Create("MonoController");
    controller = object->AddComponent<MonoController>();
}
