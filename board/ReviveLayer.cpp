#include "board/ReviveLayer.h"

#include "board/MaskOpacity.h"
#include "board/ReadyGo.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "core/ScenesMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "sdk/SDKTool.h"

void ReviveLayer::Awake() {
    BasePanel::Awake();
    leftTime = countdownSeconds;
    mask = GameManager::GetInstance().ShowMask();
    SetMaskOpacity(*mask, 0.0f);
    engine::Transform* panel = GetTransform();
    panel->SetSiblingIndex(panel->GetSiblingIndex() + 1);
    if (auto* label = GetControl<engine::Text>("CountDown")) label->text = std::to_string(leftTime);
    SDKTool::GetInstance().UMEvent("Revive", "Show" + LanguageManager::GetInstance().countryTag);
}

void ReviveLayer::OnEnable() {
    Invoke(
        "ShowRevive", [this] { ShowRevive(); }, 1.0f);
}

engine::Transform& ReviveLayer::Offer() const {
    engine::Transform* offer = GetTransform()->GetChild(1);
    if (!offer) throw engine::MissingReferenceFault("the revive offer has no second child");
    return *offer;
}

void ReviveLayer::ShowRevive() {
    if (engine::Transform* notice = GetTransform()->GetChild(0)) notice->GetGameObject()->SetActive(false);
    if (mask) SetMaskOpacity(*mask, ReadyGo::maskOpacity);
    engine::Tween::Scale(&Offer(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([this] {
        cdRoutine = MonoManager::GetInstance().StartCoroutine(CountDown());
    });
}

engine::Routine ReviveLayer::CountDown() {
    while (leftTime > 0) {
        co_await engine::WaitForSeconds(1.0f);
        --leftTime;
        if (auto* label = GetControl<engine::Text>("CountDown")) label->text = std::to_string(leftTime);
        if (auto* bar = GetControl<engine::Image>("CD_Bar")) {
            bar->fillAmount = static_cast<float>(leftTime) / static_cast<float>(countdownSeconds);
        }
        if (leftTime == 0) GiveUp();
    }
}

void ReviveLayer::OnClick(const std::string& name) {
    if (name == "Revive_Btn") {
        SDKTool::GetInstance().OfferVideo("Revive", [self = engine::WeakRef<ReviveLayer>(this)] {
            if (self) self->Revive();
        });
    } else if (name == "GiveUp_Btn") {
        GiveUp();
    }
}

void ReviveLayer::GiveUp() {
    // The lost board goes from memory and file alike, so neither this run nor the next launch brings it back;
    // a revived board is kept in both.
    GameModel& model = GameModel::GetInstance();
    model.elementList.clear();
    model.SaveElementList();
    ScenesMgr::GetInstance().LoadScene("Main");
}

void ReviveLayer::Revive() {
    if (closing) return;
    closing = true;
    SDKTool::GetInstance().UMEvent("Revive", "Revive" + LanguageManager::GetInstance().countryTag);
    EventCenter::GetInstance().EventTrigger<int>(HP_CHANGE, revivedHearts);
    engine::Tween::Scale(&Offer(), 0.0f, 0.3f).OnComplete([this] {
        if (mask) GameManager::GetInstance().HideMask(mask.Get(), 0.0f);
        engine::Object::Destroy(GetGameObject());
    });
}

void ReviveLayer::OnDestroy() {
    BasePanel::OnDestroy();
    MonoManager::GetInstance().StopCoroutine(cdRoutine);
}
