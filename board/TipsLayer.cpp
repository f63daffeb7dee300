#include "board/TipsLayer.h"

#include "core/AudioManager.h"
#include "core/ScenesMgr.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/Button.h"
#include "model/GameModel.h"
#include "sdk/SDKTool.h"

void TipsLayer::Awake() {
    life.TakeMask(*this);
    WireButton(2, &TipsLayer::OnClickYes);
    WireButton(3, &TipsLayer::OnClickNo);
    SDKTool::GetInstance().PpRewardPageImpression();
}

void TipsLayer::WireButton(int childIndex, void (TipsLayer::*handler)()) {
    engine::Transform* child = GetTransform()->GetChild(childIndex);
    auto* button = child ? child->GetGameObject()->GetComponentInChildren<engine::Button>() : nullptr;
    if (!button) {
        throw engine::MissingReferenceFault("the resume tip has no button at child " + std::to_string(childIndex));
    }
    button->onClick.AddListener([this, handler] { (this->*handler)(); }, this);
}

void TipsLayer::Start() {
    life.ScaleIn();
}

void TipsLayer::OnClickYes() {
    AudioManager::GetInstance().Click();
    life.Close();
}

void TipsLayer::OnClickNo() {
    engine::Debug::Log("resume tip: a new board for a video");
    AudioManager::GetInstance().Click();
    SDKTool::GetInstance().OfferVideo("Tips", [self = engine::WeakRef<TipsLayer>(this)] {
        if (self) self->RestartBoard();
    });
}

void TipsLayer::RestartBoard() {
    engine::Debug::Log("resume tip: video watched, dealing a new board");
    life.Close();
    GameModel::GetInstance().elementList.clear();
    ScenesMgr::GetInstance().LoadScene("Game");
}
