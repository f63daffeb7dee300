/*
 * Hands the object's rect transform to GameManager under the object's own name on waking.
 */
#include "model/Binding.h"

#include "engine/object/GameObject.h"
#include "model/GameManager.h"

void Binding::Awake() {
    GameManager::GetInstance().SetGameObject(Name(), GetGameObject()->GetRectTransform());
}
