#include "shell/MainScene.h"

#include <cmath>

#include "core/AssetBundleMgr.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "core/PoolManager.h"
#include "core/ScenesMgr.h"
#include "engine/main/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/CounterRoll.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "shell/Controls.h"
#include "shell/StoredTime.h"

namespace {

const engine::Vector3 giftBtnRest{0.0f, 290.0f, 0.0f};

}  // namespace

void MainScene::Awake() {
    BasePanel::Awake();
    engine::Transform& root = *GetTransform();
    auto& game = GameManager::GetInstance();
    game.mainScene = this;
    game.sceneName = "Main";
    game.mask = shell::RequireChild(root, "Mask").GetGameObject();
    game.uiLayer = shell::RequireChild(root, "UILayer").GetGameObject();
    game.topUp = shell::RequireChild(root, "Top_Up").GetGameObject()->GetRectTransform();
    PoolManager::GetInstance().poolRoot = &shell::RequireChild(root, "Pools");

    auto& relay = MonoManager::GetInstance();
    for (const char* background : {"BG", "Mask"}) relay.ScreenAdaptation(shell::RequireChild(root, background), true);
    for (const char* content : {"Top", "Top_Up", "Bottom", "UILayer"}) {
        relay.ScreenAdaptation(shell::RequireChild(root, content), false);
    }
    relay.SizeChange(*game.uiLayer->GetRectTransform(), true);
    UpdateGameData(GameModel::GetInstance().GameData());
}

void MainScene::Start() {
    playBtn = shell::RequireControl<engine::Button>(*this, "Play_Btn").GetGameObject()->GetRectTransform();
    engine::Tween::Scale(playBtn.Get(), 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    auto& audio = AudioManager::GetInstance();
    audio.PlayMusic("bg");
    audio.SetBGMusicValue(1.0f);
    EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    if (!GameModel::GetInstance().specialData.endTime.empty()) CashOutCD();
}

void MainScene::OnDestroy() {
    BasePanel::OnDestroy();
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &MainScene::CashOutUpdate});
    PoolManager::GetInstance().Clear();
    engine::Engine::Current().Service<engine::TweenManager>().KillAll();
}

void MainScene::AddEventListener() {
    auto& bus = EventCenter::GetInstance();
    bus.AddEventListener<GameDataInfo&>(UPDATE_GAMEDATA, {this, &MainScene::UpdateGameData});
    bus.AddEventListener<SpecialEventData&>(UPDATE_SPECIAL_DATA, {this, &MainScene::UpdateSpecialData});
    bus.AddEventListener<SpecialAwardsData&>(UPDATE_AWARDS_DATA, {this, &MainScene::UpateAwardsData});
    bus.AddEventListener(SWITCH_CHANGE, {this, &MainScene::SwitchChange});
    bus.AddEventListener(CO_TIME_CHANGE, {this, &MainScene::COTimeChange});
}

void MainScene::RemoveEventListener() {
    auto& bus = EventCenter::GetInstance();
    bus.RemoveEventListener<GameDataInfo&>(UPDATE_GAMEDATA, {this, &MainScene::UpdateGameData});
    bus.RemoveEventListener<SpecialEventData&>(UPDATE_SPECIAL_DATA, {this, &MainScene::UpdateSpecialData});
    bus.RemoveEventListener<SpecialAwardsData&>(UPDATE_AWARDS_DATA, {this, &MainScene::UpateAwardsData});
    bus.RemoveEventListener(SWITCH_CHANGE, {this, &MainScene::SwitchChange});
    bus.RemoveEventListener(CO_TIME_CHANGE, {this, &MainScene::COTimeChange});
}

void MainScene::LookUpCounters() {
    if (!goldText) goldText = &shell::RequireControl<engine::Text>(*this, "Gold_Num");
    if (!paypalText) paypalText = &shell::RequireControl<engine::Text>(*this, "Paypal_Num");
    if (!amzText) amzText = &shell::RequireControl<engine::Text>(*this, "Amz_Num");
}

void MainScene::UpdateGameData(GameDataInfo& data) {
    LookUpCounters();
    const auto& language = LanguageManager::GetInstance();
    goldText->text = std::to_string(data.gold);
    paypalText->text = language.MoneyText(data.ppMoney);
    amzText->text = language.MoneyText(data.amzMoney);
}

void MainScene::UpateAwardsData(SpecialAwardsData& data) {
    if (!giftBtn)
        giftBtn = shell::RequireControl<engine::Button>(*this, "Gift_Btn").GetGameObject()->GetRectTransform();
    const engine::DateTime now = engine::DateTime::Now();
    if (!data.freeTime.empty()) freeDate = shell::ParseStoredTime(data.freeTime);
    if (!data.videoTime.empty()) videoDate = shell::ParseStoredTime(data.videoTime);
    const bool bothCooling =
        !data.freeTime.empty() && !data.videoTime.empty() && !(freeDate < now) && !(videoDate < now);
    if (bothCooling) {
        giftSequence.Kill();
        giftBtn->SetLocalPosition(giftBtnRest);
        return;
    }
    if (giftSequence.IsActive()) return;
    giftSequence = engine::Sequence::Create();
    giftSequence.AppendInterval(1.5f)
        .Append(engine::Tween::ShakePosition(giftBtn.Get(), 0.5f, {10.0f, 10.0f, 0.0f}, 10, 90.0f, false, true))
        .SetLoops(-1);
}

void MainScene::SetCashOutShown(bool shown) {
    shell::RequireChild(*GetTransform(), "CO_Btn").GetGameObject()->SetActive(shown);
}

void MainScene::SwitchChange() {
    GameModel& model = GameModel::GetInstance();
    if (GameManager::GetInstance().switchState != 1) {
        SetCashOutShown(false);
        return;
    }
    shell::RequireControl<engine::Button>(*this, "Gold_Btn").interactable = true;
    engine::GameObject* cashOut = shell::RequireChild(*GetTransform(), "CO_Btn").GetGameObject();
    if (cashOut->ActiveSelf()) return;
    cashOut->SetActive(true);
    if (model.specialData.endTime.empty()) {
        endTime = shell::FormatStoredTime(engine::DateTime::Now().AddDays(1));
        model.specialData.endTime = endTime;
        model.SaveSpecialData();
        GameManager::GetInstance().ShowGameObject("SpecoialLayer");
    }
    if (!model.specialData.endTime.empty()) CashOutCD();
}

void MainScene::CashOutCD() {
    GameModel& model = GameModel::GetInstance();
    if (GameManager::GetInstance().switchState != 1) {
        SetCashOutShown(false);
        return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    coDate = shell::ParseStoredTime(model.specialData.endTime);
    if (coDate > now) {
        if (!model.specialData.isConfirm) OpenUnlessPresent("SpecoialLayer");
        coSpan = coDate - now;
        ShowCountdown(false);
        MonoManager::GetInstance().AddFixedUpdateListener({this, &MainScene::CashOutUpdate});
    } else if (coDate < now) {
        const RedeemItemInfo* order = model.PaypalDic().TryGet("Specoial");
        if (model.specialData.step == 5 && order && !order->endTime.empty() &&
            shell::ParseStoredTime(order->endTime) > now) {
            coDate = shell::ParseStoredTime(order->endTime);
            coSpan = coDate - now;
            ShowCountdown(true);
            MonoManager::GetInstance().AddFixedUpdateListener({this, &MainScene::CashOutUpdate});
        } else {
            SetCashOutShown(false);
            const int today = now.Day();
            if (model.GameData().cashOutDay != today) {
                model.GameData().cashOutDay = today;
                model.SaveGameData();
                GameManager::GetInstance().ShowGameObject("DailyLayer");
            }
        }
    }
    UpateAwardsData(model.awardsData);
}

void MainScene::CashOutUpdate() {
    tickTime += engine::Time::FixedDeltaTime();
    if (tickTime < 1.0f) return;
    tickTime = 0.0f;
    coSpan = coDate - engine::DateTime::Now();
    ShowCountdown(true);
}

void MainScene::ShowCountdown(bool totalHours) {
    const long long hours = totalHours ? static_cast<long long>(coSpan.TotalHours()) : coSpan.Hours();
    shell::RequireControl<engine::Text>(*this, "CO_CD").text = engine::NumberFormat::Padded(hours, 2) + ":" +
                                                               engine::NumberFormat::Padded(coSpan.Minutes(), 2) + ":" +
                                                               engine::NumberFormat::Padded(coSpan.Seconds(), 2);
}

void MainScene::UpdateSpecialData(SpecialEventData& data) {
    coDate = shell::ParseStoredTime(data.endTime);
    const RedeemItemInfo* order = GameModel::GetInstance().PaypalDic().TryGet("Specoial");
    if ((coDate < engine::DateTime::Now() || data.step == 5) && order && !order->endTime.empty()) {
        coDate = shell::ParseStoredTime(order->endTime);
    }
}

void MainScene::COTimeChange() {
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &MainScene::CashOutUpdate});
    shell::RequireControl<engine::Text>(*this, "CO_CD").text.clear();
    CashOutCD();
}

void MainScene::DataUpdateAnimation(engine::Text& label, float start, float end, bool plain) {
    CounterRoll::Roll(label, start, end, plain, true);
}

void MainScene::DataUpdateAnimation(engine::Text& label, int start, int end, bool plain) {
    CounterRoll::Roll(label, static_cast<float>(start), static_cast<float>(end), plain, false);
}

void MainScene::ShowRateUS() {
    GameModel& model = GameModel::GetInstance();
    model.GameData().showRateUS = false;
    model.SaveGameData();
    GameManager::GetInstance().ShowGameObject("RateUS");
}

void MainScene::OpenUnlessPresent(const std::string& templateName) {
    if (engine::GameObject::Find(templateName)) return;
    GameManager::GetInstance().ShowGameObject(templateName);
}

void MainScene::OnClick(const std::string& name) {
    if (name == "JSZ") {
        if (++clickNum < developerPanelTaps) return;
        clickNum = 0;
        GameManager::GetInstance().ShowGameObject("CheatingDevice");
        return;
    }
    AudioManager::GetInstance().Click();
    auto& game = GameManager::GetInstance();
    const int step = GameModel::GetInstance().specialData.step;
    if (name == "Setting_Btn") {
        game.ShowGameObject("Setting");
    } else if (name == "Play_Btn") {
        game.isPlay = true;
        AssetBundleMgr::GetInstance().GetAssetBundle("scene");
        ScenesMgr::GetInstance().LoadScene("Game");
    } else if (name == "OR_Btn") {
        game.ShowGameObject("OrderRecordLayer");
    } else if (name == "CO_Btn") {
        game.ShowGameObject(step == 5 ? "SuccessfulRedeem" : "SpecoialLayer");
    } else if (name == "Paypal_Btn") {
        OpenUnlessPresent(step < 5 ? "SpecoialLayer" : "RedeemLayer");
    } else if (name == "Amz_Btn") {
        OpenUnlessPresent("RedeemLayer");
    } else if (name == "Gold_Btn") {
        OpenUnlessPresent("ShopLayer");
    } else if (name == "Shop_Btn") {
        game.ShowGameObject("ShopLayer");
    } else if (name == "Phone_Btn") {
        game.ShowGameObject("RealGiftLayer");
    } else if (name == "Gift_Btn") {
        game.ShowGameObject("SpecialAwards");
    } else if (name == "Spin_Btn") {
        game.ShowGameObject("SpinLayer");
    }
}
