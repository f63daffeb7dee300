/*
 * Keeps a tool button's marker and the shared `propUsing` flag in step with `isOn`.
 * `UseStatusChange` flips the state for its own id and opens a 0.1 s window, which `ChangeOff`
 * ends; repeats inside it do not flip the state back.
 */
#include "board/Prop.h"

#include "board/GameScene.h"
#include "core/EventCenter.h"
#include "engine/object/GameObject.h"
#include "model/GameManager.h"

void Prop::Awake() {
    isOn = false;
    ShowMarker();
    EventCenter::GetInstance().AddEventListener<int>(PROP_USE_STATUS_CHANGE, {this, &Prop::UseStatusChange});
}

void Prop::OnDestroy() {
    EventCenter::GetInstance().RemoveEventListeners(*this);
}

void Prop::ShowMarker() {
    engine::Transform* marker = GetTransform()->GetChild(3);
    if (!marker) throw engine::MissingReferenceFault("the tool button '" + Name() + "' has no marker at child 3");
    marker->GetGameObject()->SetActive(isOn);
}

void Prop::UseStatusChange(int tool) {
    if (tool != id) return;
    if (isChange) {
        // A disarm inside the debounce of the arm would leave the button marked with no tool selected.
        const GameScene* board = GameManager::GetInstance().gameScene.Get();
        if (isOn && board && board->propID != id) SetOn(false);
        return;
    }
    isChange = true;
    Invoke(
        "ChangeOff", [this] { ChangeOff(); }, debounceSeconds);
    SetOn(!isOn);
}

// `propUsing` is one flag for the whole tool bar, so the button that changed last decides its
// value.
void Prop::SetOn(bool on) {
    isOn = on;
    ShowMarker();
    GameManager::GetInstance().propUsing = isOn;
}

void Prop::ChangeOff() {
    isChange = false;
}
