#include "sdk/SwitchListener.h"

#include "core/EventCenter.h"
#include "engine/object/GameObject.h"
#include "model/GameManager.h"

void SwitchListener::Awake() {
    EventCenter::GetInstance().AddEventListener(SWITCH_CHANGE,
                                                engine::Delegate<>(this, &SwitchListener::OnSwitchChange));
}

void SwitchListener::OnDestroy() {
    EventCenter::GetInstance().RemoveEventListeners(*this);
}

void SwitchListener::OnSwitchChange() {
    GetGameObject()->SetActive(GameManager::GetInstance().switchState == 1);
}
