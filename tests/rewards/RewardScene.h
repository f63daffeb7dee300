#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/JsonMgr.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Binding.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "rewards/RewardCommon.h"
#include "sdk/KestroEditor.h"
#include "sdk/KestroSDK.h"
#include "sdk/SDKTool.h"
#include "sdk/SdkComponents.h"
#include "tests/sdk/PluginCalls.h"
#include "tests/support/ScreenScene.h"
#include "tests/support/UiScene.h"

namespace quintile::test {

/// The reward screens on their real templates in the small scene, with the three balance buttons and
/// their icons and counters.
class RewardScene : public ScreenScene {
protected:
    RewardScene() { BuildScene(); }

    void BuildScene() override {
        engine::GameObject* canvas = BuildLayers();
        GameManager::GetInstance().sceneName = "Game";
        const engine::Vector2 spots[] = {{100, 1800}, {400, 1800}, {700, 1800}};
        const char* names[][2] = {{"Paypal_Btn", "Paypal_Num"}, {"Amz_Btn", "Amz_Num"}, {"Gold_Btn", "Gold_Num"}};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* button = MakeBox(names[i][0], canvas, spots[i], {250, 100});
            button->AddComponent<Binding>();
            MakeBox("Icon", button, {0, 0}, {80, 80})->AddComponent<engine::Image>();
            MakeBox(names[i][1], button, {90, 0}, {160, 100})->AddComponent<engine::Text>();
        }
    }

    engine::Text& Counter(const std::string& name) const {
        return *engine::GameObject::Find(name)->GetComponent<engine::Text>();
    }
    /// The saved main record, as a restart would read it.
    static GameDataInfo SavedGameData() { return JsonMgr::GetInstance().LoadData<GameDataInfo>("GameData", Mapper); }
    /// A countdown label as it reads `left` before the end, give or take the second that frames took.
    static bool ShowsCountdown(const std::string& label, const std::string& prefix, engine::TimeSpan left) {
        return label == prefix + RewardCommon::Countdown(left) ||
               label == prefix + RewardCommon::Countdown(engine::TimeSpan::FromSeconds(left.TotalSeconds() - 1.0));
    }
    /// A second "closed" from the plugin without a new play-start: the bridge runs the stored reward again.
    static void ReplayVideoClose() {
        SDKTool::GetInstance().isReward = true;
        SDKTool::RewardedVideoAdListener().onRewardedVideoAdClosed("");
    }
    static bool OfflineBridge() { return std::is_base_of_v<KestroNS::KestroEditor, KestroNS::KestroSDK>; }

    PluginCalls plugin;
};

}  // namespace quintile::test
