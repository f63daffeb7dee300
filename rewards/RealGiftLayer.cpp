#include "rewards/RealGiftLayer.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/Com_Hint.h"
#include "engine/platform/NumberFormat.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"
#include "rewards/RewardCommon.h"

namespace {

constexpr int pieceGoal = 300;
constexpr int videoGoal = 200;
/// Entry 2 counts years in the Buddhist era.
constexpr int thaiEntry = 2;

std::string DateText(engine::DateTime date) {
    const int year = date.Year() + (LanguageManager::GetInstance().languageIndex == thaiEntry ? 543 : 0);
    return std::to_string(year) + "." + engine::NumberFormat::Padded(date.Month(), 2) + "." +
           engine::NumberFormat::Padded(date.Day(), 2);
}

}  // namespace

void RealGiftLayer::Awake() {
    BasePanel::Awake();
    using engine::PlayerPrefs;
    if (PlayerPrefs::GetInt("RealGiftOpen") != 0) {
        startTime = StoredTime::Read(PlayerPrefs::GetString("RealGiftStartTime"));
        endTime = StoredTime::Read(PlayerPrefs::GetString("RealGiftEndTime"));
    } else {
        startTime = engine::DateTime::Now();
        endTime = startTime.AddDays(45);
        PlayerPrefs::SetString("RealGiftStartTime", StoredTime::Write(startTime));
        PlayerPrefs::SetString("RealGiftEndTime", StoredTime::Write(endTime));
        PlayerPrefs::SetInt("RealGiftOpen", 1000);
        PlayerPrefs::Save();
    }
    videoNum = GameModel::GetInstance().GameData().videoCount;
}

void RealGiftLayer::Start() {
    if (auto* time = GetControl<engine::Text>("Time"))
        time->text = "TIME:" + DateText(startTime) + "-" + DateText(endTime);
    const float pieces = GameModel::GetInstance().GameData().puzzleNum;
    ShowBar("PuzzlesBar", pieces / pieceGoal,
            engine::NumberFormat::Fixed(std::trunc(pieces), 0) + "/" + std::to_string(pieceGoal));
    ShowBar("VideoBar", static_cast<float>(videoNum) / videoGoal,
            std::to_string(videoNum) + "/" + std::to_string(videoGoal));
    if (!CanRedeem()) {
        if (auto* redeem = GetControl<engine::Button>("Redeem")) redeem->interactable = false;
    }
    life.TakeMask(*this);
    life.ScaleIn(0.6f);
}

bool RealGiftLayer::CanRedeem() const {
    return GameModel::GetInstance().GameData().puzzleNum >= pieceGoal && videoNum >= videoGoal &&
           engine::PlayerPrefs::GetString("PhoneIsRedeem").empty();
}

void RealGiftLayer::ShowBar(const std::string& bar, float fill, const std::string& text) {
    auto* image = &RequireControl<engine::Image>(bar);
    image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    // Both bars hold a label named "Text", so each is found under its own bar.
    RequireChild(*image->GetTransform(), "Text").GetComponent<engine::Text>()->text = text;
}

void RealGiftLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name == "Close") {
        life.Close({}, 0.6f, engine::Ease::InBack);
    } else if (name == "Redeem" && CanRedeem()) {
        engine::PlayerPrefs::SetString("PhoneIsRedeem", StoredTime::Write(engine::DateTime::Now()));
        engine::PlayerPrefs::Save();
        if (auto* redeem = GetControl<engine::Button>("Redeem")) redeem->interactable = false;
        Com_Hint::Show(LanguageManager::GetInstance().Text("Redeemed successfully", 67), 0.3f);
    }
}
