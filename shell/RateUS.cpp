/*
 * Shows a star rating pop-up and pays a fixed reward when the application regains focus after the
 * player has confirmed. Start lights all the stars, the star buttons change how many are lit, and
 * confirming sets the flag that OnApplicationFocus checks. The number of stars chosen does not
 * change the reward.
 */
#include "shell/RateUS.h"

#include <cmath>

#include "core/AudioManager.h"
#include "engine/platform/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "rewards/GetAnimation.h"
#include "rewards/RewardCommon.h"
#include "sdk/SDKTool.h"

namespace {

std::string StarMark(int star) {
    return "On_" + std::to_string(star);
}

}  // namespace

void RateUS::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
    isConfirm = false;
    const auto& language = LanguageManager::GetInstance();
    RequireControl<engine::Text>("qian").text = language.GeneralMoneyText(reward);
}

void RateUS::Start() {
    for (int star = 1; star <= starCount; ++star) {
        RequireControl<engine::Image>(StarMark(star)).GetGameObject()->SetActive(false);
    }
    life.ScaleIn();
    starNum = starCount;
    StarOn();
}

// With starNum at 3, "On_1" to "On_3" are shown and the higher ones hidden, so lowering the rating
// also clears stars.
void RateUS::StarOn() {
    for (int star = 1; star <= starCount; ++star) {
        RequireControl<engine::Image>(StarMark(star)).GetGameObject()->SetActive(star <= starNum);
    }
}

void RateUS::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    for (int star = 1; star <= starCount; ++star) {
        if (name == "Star_" + std::to_string(star)) {
            starNum = star;
            StarOn();
            return;
        }
    }
    if (name == "Confirm_Btn") {
        confirmTime = engine::DateTime::Now();
        isConfirm = true;
        SDKTool::GetInstance().MoreGame();
    } else if (name == "Close_Btn") {
        life.Close();
    }
}

void RateUS::OnApplicationFocus(bool hasFocus) {
    // isConfirm stays set after the payment, so Closing() is what blocks a second one if focus
    // returns again while the pop-up shrinks.
    if (!hasFocus || !isConfirm || life.Closing()) return;
    // Paid as the player comes back, not once the pop-up has shrunk: a relaunch meanwhile would lose it.
    PayOut();
    life.Close();
}

void RateUS::PayOut() {
    GameDataInfo& data = GameModel::GetInstance().GameData();
    // Read before the reward is added, so the animation is given the old balance as its starting
    // amount.
    const float before = LanguageManager::GetInstance().DisplayAmount(data.ppMoney);
    data.ppMoney += reward;
    // Saved before the fly opens, so a fault there cannot lose the reward.
    GameModel::GetInstance().SaveGameData();
    GameManager::GetInstance().ShowGameObject<GetAnimation>(
        "GetAnimation", [before](GetAnimation& fly) { fly.Init("Paypal", before, nullptr); });
}
