/*
 * Opens screens as copies of prefabs or template objects, keeps the buttons that rewards fly to,
 * credits watched videos and moves stored end times. The ways to open a screen share one fallback
 * parent, the UI layer, which must be set before a screen is opened without a parent. Video
 * credits and time shifts change GameModel's live records and then save them, so listeners of
 * those records run inside these calls.
 */
#include "model/GameManager.h"

#include "core/AssetBundleMgr.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Prefab.h"
#include "model/Analytics.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"

GameManager::GameManager() {
    RegisterAsCurrent();
}

void GameManager::SetGameObject(const std::string& objectName, engine::RectTransform* node) {
    if (objectName == "Amz_Btn") {
        amzBtn = node;
    } else if (objectName == "Paypal_Btn") {
        paypalBtn = node;
    } else if (objectName == "Gold_Btn") {
        goldBtn = node;
    }
}

engine::Transform* GameManager::UiLayerOr(engine::Transform* parent) const {
    if (parent) return parent;
    return uiLayer->GetTransform();
}

engine::GameObject* GameManager::ShowGameObject(const std::string& templateName, engine::Transform* parent) {
    const auto& prefab = AssetBundleMgr::GetInstance().GetObject<engine::Prefab>("prefab", templateName);
    return prefab.Instantiate(UiLayerOr(parent));
}

// The lookup uses the template name, so it relies on the copy keeping that name. Null means that
// nothing was opened, and callers must check for it.
engine::GameObject* GameManager::ShowGameObjectUnlessPresent(const std::string& templateName) {
    if (engine::GameObject::Find(templateName)) return nullptr;
    return ShowGameObject(templateName);
}

engine::GameObject* GameManager::ShowGameObject(const engine::GameObject& templateObject, engine::Transform* parent) {
    return engine::GameObject::Instantiate(templateObject, UiLayerOr(parent));
}

void GameManager::AddVideoCount(int videos) {
    GameModel& model = GameModel::GetInstance();
    model.GameData().videoCount += videos;
    model.SaveGameData();
    // The test is >= because one call can credit several videos: 38 plus 3 gives 41 and still
    // opens the pop-up. The flag is set before the screen is made, so a credit given while it
    // opens cannot open a second one.
    if (model.GameData().videoCount >= 40 && model.specialData.step == 3 && !specialShown) {
        specialShown = true;
        ShowGameObject("SpecoialLayer");
    }
    if (model.specialData.step == 5) {
        // One per credit, whatever the count; it reaches the file with the next save of the activity.
        model.specialData.videoCount += 1;
        Analytics::Send("vedioAfterActivity5", "Video" + LanguageManager::GetInstance().countryTag);
    }
}

namespace {

/// The stored time one day earlier, written in the current culture. A text that reads in no culture is
/// left as it is.
std::string OneDayEarlier(const std::string& text) {
    const engine::Culture& culture = LanguageManager::GetInstance().culture;
    const std::optional<engine::Culture::ParsedDate> parsed = culture.ParseAny(text);
    if (!parsed) {
        engine::Debug::LogWarning("stored time '" + text + "' does not read as a date; left as it is");
        return text;
    }
    return culture.Format(parsed->value.AddDays(-1));
}

// Changes the entries in place and leaves saving to the caller. Stages not being redeemed, or
// without an end time, have no running timer and stay as they are.
void ShiftEndTimes(engine::OrderedDictionary<std::string, RedeemItemInfo>& ladder) {
    for (auto& [key, entry] : ladder) {
        if (entry.isRedeem && !entry.endTime.empty()) entry.endTime = OneDayEarlier(entry.endTime);
    }
}

}  // namespace

// The special activity and the unlock reference are saved only when they hold a time, while the
// three ladders are written whether or not an entry moved. Saving the game record can also send a
// balance milestone.
void GameManager::SubCDTime() {
    GameModel& model = GameModel::GetInstance();
    ShiftEndTimes(model.AmzDic());
    ShiftEndTimes(model.PaypalDic());
    ShiftEndTimes(model.ShopDic());
    if (!model.specialData.endTime.empty()) {
        model.specialData.endTime = OneDayEarlier(model.specialData.endTime);
        model.SaveSpecialData();
    }
    if (!model.GameData().redeemTime.empty()) {
        model.GameData().redeemTime = OneDayEarlier(model.GameData().redeemTime);
        model.SaveGameData();
    }
    model.SaveAmzData();
    model.SavePaypalData();
    model.SaveShopData();
    const std::string realGiftEnd = engine::PlayerPrefs::GetString("RealGiftEndTime");
    if (engine::PlayerPrefs::GetInt("RealGiftOpen") != 0 && !realGiftEnd.empty()) {
        engine::PlayerPrefs::SetString("RealGiftEndTime", OneDayEarlier(realGiftEnd));
    }
}
