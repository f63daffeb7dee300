#include "rewards/SpecialAwards.h"

#include "core/AudioManager.h"
#include "core/Com_Hint.h"
#include "core/EventCenter.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"
#include "rewards/PopUpGift.h"
#include "rewards/RewardCommon.h"
#include "sdk/SDKTool.h"

std::string SpecialAwards::DrawKind() {
    return engine::Random::Range(0, 100) > 30 ? "Paypal" : "Amazon";
}

void SpecialAwards::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
    canFree = true;
    canVideo = true;
    freeTitle = LanguageManager::GetInstance().Text("<color=#FDE852>Free Chest</color>", 24,
                                                    LanguageManager::EnglishIn::Entry0);
    videoTitle = LanguageManager::GetInstance().Text("<color=#81D04B>Video Chest</color>", 26,
                                                     LanguageManager::EnglishIn::Entry0);
    SDKTool::GetInstance().PpRewardPageImpression();
}

void SpecialAwards::AddEventListener() {
    EventCenter::GetInstance().AddEventListener<SpecialAwardsData&>(
        UPDATE_AWARDS_DATA, engine::Delegate<SpecialAwardsData&>(this, &SpecialAwards::UpateAwardsData));
}

void SpecialAwards::Start() {
    UpateAwardsData(GameModel::GetInstance().awardsData);
    life.ScaleIn();
}

std::string SpecialAwards::FreeReady() const {
    return freeTitle + "\n" +
           LanguageManager::GetInstance().Text("Tap to open!", 25, LanguageManager::EnglishIn::Entry0);
}

std::string SpecialAwards::VideoReady() const {
    return videoTitle + "\n" + std::to_string(GameModel::GetInstance().awardsData.videoNum) + "/10";
}

void SpecialAwards::SetLabel(std::string_view name, const std::string& text) {
    if (auto* label = GetControl<engine::Text>(name)) label->text = text;
}

void SpecialAwards::UpateAwardsData(SpecialAwardsData& data) {
    GameModel& model = GameModel::GetInstance();
    const engine::DateTime now = engine::DateTime::Now();
    if (!data.freeTime.empty()) {
        freeDate = StoredTime::Read(data.freeTime);
        if (freeDate > now) {
            canFree = false;
        } else {
            canFree = true;
            SetLabel("Free_Text", FreeReady());
            data.freeTime.clear();
            model.SaveAwardsData();
        }
    } else {
        SetLabel("Free_Text", FreeReady());
    }
    if (data.videoTime.empty()) {
        SetLabel("Video_Text", VideoReady());
        canVideo = true;
        return;
    }
    videoDate = StoredTime::Read(data.videoTime);
    if (videoDate > now) {
        canVideo = false;
        return;
    }
    canVideo = true;
    model.awardsData.videoNum = 10;
    SetLabel("Video_Text", VideoReady());
    data.videoTime.clear();
    model.SaveAwardsData();
}

void SpecialAwards::MyFixedUpdate() {
    const engine::DateTime now = engine::DateTime::Now();
    bool restEnded = false;
    if (!canFree) {
        freeLeft = freeDate - now;
        SetLabel("Free_Text", freeTitle + "\n" + RewardCommon::Countdown(freeLeft));
        restEnded = freeLeft <= engine::TimeSpan();
    }
    if (!canVideo) {
        videoLeft = videoDate - now;
        SetLabel("Video_Text", videoTitle + "\n" + RewardCommon::Countdown(videoLeft));
        restEnded = restEnded || videoLeft <= engine::TimeSpan();
    }
    // A rest that ends while the panel is open makes its chest ready at once.
    if (restEnded) UpateAwardsData(GameModel::GetInstance().awardsData);
}

void SpecialAwards::OpenGift() {
    GameManager::GetInstance().giftSource = "Gift";
    const std::string kind = DrawKind();
    GameManager::GetInstance().ShowGameObject<PopUpGift>("PopUpGift", [&kind](PopUpGift& gift) { gift.Init(kind, 0); });
}

void SpecialAwards::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    GameModel& model = GameModel::GetInstance();
    SpecialAwardsData& record = model.awardsData;
    if (name == "Close_Btn") {
        life.Close();
    } else if (name == "Free_Btn" || name == "Video_Btn") {
        const bool free = name == "Free_Btn";
        if (!(free ? canFree : canVideo)) {
            Com_Hint::Show(LanguageManager::GetInstance().Text("Time is not up,please wait", 57), 0.3f);
            return;
        }
        if (free) {
            record.freeTime = StoredTime::Write(engine::DateTime::Now().AddMinutes(10));
            OpenGift();
        } else {
            record.videoNum -= 1;
            if (record.videoNum >= 0) OpenGift();
            if (record.videoNum == 0) record.videoTime = StoredTime::Write(engine::DateTime::Now().AddHours(1));
        }
        model.SaveAwardsData();
    }
}
