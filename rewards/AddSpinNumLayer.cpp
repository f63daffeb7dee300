/*
 * Shows a pop-up whose get button offers a video and, on its reward, fills the spins, triggers
 * `ADD_SPIN_NUM` and closes. The reward callback may outlive the pop-up, so it checks a weak
 * reference first.
 */
#include "rewards/AddSpinNumLayer.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "model/GameModel.h"
#include "rewards/RewardCommon.h"
#include "sdk/SDKTool.h"

void AddSpinNumLayer::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
    SDKTool::GetInstance().PpRewardPageImpression();
}

void AddSpinNumLayer::Start() {
    life.ScaleIn();
}

void AddSpinNumLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name == "Close_Btn") {
        life.Close();
    } else if (name == "Get_Btn") {
        engine::WeakRef<AddSpinNumLayer> self = this;
        SDKTool::GetInstance().OfferVideo(
            "AddSpinNum",
            [self] {
                // The refill closes its pop-up, so a replayed reward finds it closing or gone.
                if (!self || self->life.Closing()) return;
                // Sets the count instead of adding to it, so 2 spins left become 5, not 7; it
                // precedes the event so that listeners find the new count.
                GameModel::GetInstance().spinInfo.spinNum = 5;
                EventCenter::GetInstance().EventTrigger(ADD_SPIN_NUM);
                self->life.Close();
            },
            "Video is loading,Please wait");
    }
}
