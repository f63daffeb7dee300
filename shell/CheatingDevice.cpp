/*
 * Acts on a developer panel's buttons by name. The balance and video buttons change shared game
 * state and then save, while the switch and ad buttons only change GameManager. Flipping the
 * switch also raises SWITCH_CHANGE, which the menu screen answers by showing or hiding its
 * cash-out button.
 */
#include "shell/CheatingDevice.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/ScenesMgr.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"

namespace {

constexpr std::pair<const char*, int> languageButtons[] = {{"YY", 0}, {"YN", 1}, {"TY", 2}, {"YUEN", 4}, {"FLB", 5}};

}  // namespace

void CheatingDevice::Start() {
    GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    life.TakeMask(*this);
    life.ScaleIn();
}

void CheatingDevice::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    auto& game = GameManager::GetInstance();
    if (name == "AddGold") {
        data.gold += 100000;
        model.SaveGameData();
    } else if (name == "AddPaypal") {
        data.ppMoney += 100.0f;
        model.SaveGameData();
    } else if (name == "AddAmz") {
        data.amzMoney += 100.0f;
        model.SaveGameData();
    } else if (name == "AddVideo") {
        game.AddVideoCount(10);
        model.SaveGameData();
    } else if (name == "SubCD") {
        game.SubCDTime();
    } else if (name == "IsOpen") {
        // Only 0 becomes 1; any other value goes to 0.
        game.switchState = game.switchState == 0 ? 1 : 0;
        life.Close();
        EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    } else if (name == "RemoveAds") {
        game.removeAds = !game.removeAds;
    } else if (name == "Close") {
        life.Close();
    }
    // Reached by every click, but no name handled above is in this table. "TY" sets entry 2, and
    // the entry must be set before LanguageChange; "Main" is loaded last, under the new entry.
    for (const auto& [button, entry] : languageButtons) {
        if (name != button) continue;
        auto& language = LanguageManager::GetInstance();
        language.languageIndex = entry;
        language.LanguageChange();
        ScenesMgr::GetInstance().LoadScene("Main");
    }
}
