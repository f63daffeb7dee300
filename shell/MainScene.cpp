/*
 * Drives the menu scene. Awake publishes the scene's roots to GameManager and PoolManager, fits
 * the layout, attaches the countdown and fills in the balances; from then on the balances, the
 * chest button and the cash-out button follow events from EventCenter. Start raises SWITCH_CHANGE
 * itself, so the state the switch already has reaches the buttons. Clicks arrive by name and open
 * pop-ups or the game scene, and OnDestroy stops the countdown, clears the pools and kills the
 * tweens.
 */
#include "shell/MainScene.h"

#include "cashout/CashoutOpeners.h"
#include "core/AssetBundleMgr.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "core/PoolManager.h"
#include "core/ScenesMgr.h"
#include "engine/main/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Guard.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"
#include "shell/Loading.h"

namespace {

// Where the chest button is put back when its shake is cut off partway.
const engine::Vector3 giftBtnRest{0.0f, 290.0f, 0.0f};

}  // namespace

void MainScene::Awake() {
    BasePanel::Awake();
    engine::Transform& root = *GetTransform();
    auto& game = GameManager::GetInstance();
    game.mainScene = this;
    game.sceneName = "Main";
    game.mask = RequireChild(root, "Mask").GetGameObject();
    game.uiLayer = RequireChild(root, "UILayer").GetGameObject();
    game.topUp = RequireChild(root, "Top_Up").GetGameObject()->GetRectTransform();
    PoolManager::GetInstance().poolRoot = &RequireChild(root, "Pools");

    MonoManager::GetInstance().FitNowAndOnResize(*this, [this] { FitScreen(); });
    countdown.Attach(CashOutButton(), [this] { UpateAwardsData(GameModel::GetInstance().awardsData); });
    UpdateGameData(GameModel::GetInstance().GameData());
}

void MainScene::FitScreen() {
    // Measured here as well: the window may have changed shape since the loading screen measured it.
    Loading::MeasureScreen();
    engine::Transform& root = *GetTransform();
    auto& relay = MonoManager::GetInstance();
    for (const char* background : {"BG", "Mask"}) relay.ScreenAdaptation(RequireChild(root, background), true);
    for (const char* content : {"Top", "Top_Up", "Bottom", "UILayer"}) {
        relay.ScreenAdaptation(RequireChild(root, content), false);
    }
    relay.SizeChange(*RequireChild(root, "UILayer").GetGameObject()->GetRectTransform(), true);
}

void MainScene::Start() {
    playBtn = RequireControl<engine::Button>("Play_Btn").GetGameObject()->GetRectTransform();
    engine::Tween::Scale(playBtn.Get(), 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    auto& audio = AudioManager::GetInstance();
    audio.PlayMusic("bg");
    audio.SetBGMusicValue(1.0f);
    EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    // With an end time stored, the countdown resumes without starting a new activity; in this
    // class only SwitchChange asks for a new one.
    if (!GameModel::GetInstance().specialData.endTime.empty()) RestartCountdown(false);
}

void MainScene::OnDestroy() {
    BasePanel::OnDestroy();
    countdown.Stop();
    PoolManager::GetInstance().Clear();
    // The play button's pulse and the chest shake loop without end, so they have to be killed
    // before their targets go with the scene.
    engine::Engine::Current().Service<engine::TweenManager>().KillAll();
}

void MainScene::AddEventListener() {
    countdown.AddEventListener(*this);
    auto& bus = EventCenter::GetInstance();
    bus.AddEventListener<GameDataInfo&>(UPDATE_GAMEDATA, {this, &MainScene::UpdateGameData});
    bus.AddEventListener<SpecialAwardsData&>(UPDATE_AWARDS_DATA, {this, &MainScene::UpateAwardsData});
    bus.AddEventListener(SWITCH_CHANGE, {this, &MainScene::SwitchChange});
}

// Looks up only the references that are still empty, so UpdateGameData works whether Awake or an
// event calls it first.
void MainScene::LookUpCounters() {
    if (!goldText) goldText = &RequireControl<engine::Text>("Gold_Num");
    if (!paypalText) paypalText = &RequireControl<engine::Text>("Paypal_Num");
    if (!amzText) amzText = &RequireControl<engine::Text>("Amz_Num");
}

void MainScene::UpdateGameData(GameDataInfo& data) {
    LookUpCounters();
    const auto& language = LanguageManager::GetInstance();
    goldText->text = std::to_string(data.gold);
    paypalText->text = language.MoneyText(data.ppMoney);
    amzText->text = language.MoneyText(data.amzMoney);
}

void MainScene::UpateAwardsData(SpecialAwardsData& data) {
    if (!giftBtn) giftBtn = RequireControl<engine::Button>("Gift_Btn").GetGameObject()->GetRectTransform();
    const engine::DateTime now = engine::DateTime::Now();
    if (!data.freeTime.empty()) freeDate = StoredTime::Read(data.freeTime);
    if (!data.videoTime.empty()) videoDate = StoredTime::Read(data.videoTime);
    // A chest is cooling only while its stored time is set and not earlier than now. At 12:00,
    // with free at 12:30 and video at 11:50, the video chest is ready and the button shakes; with
    // video at 12:10 it rests. An empty time counts as ready.
    const bool bothCooling =
        !data.freeTime.empty() && !data.videoTime.empty() && !(freeDate < now) && !(videoDate < now);
    if (bothCooling) {
        giftSequence.Kill();
        giftBtn->SetLocalPosition(giftBtnRest);
        return;
    }
    // Each refresh comes through here, so a shake that is already looping is kept instead of
    // stacking a second one. One round is a 1.5 s pause followed by a 0.5 s shake.
    if (giftSequence.IsActive()) return;
    giftSequence = engine::Sequence::Create();
    giftSequence.AppendInterval(1.5f)
        .Append(engine::Tween::ShakePosition(giftBtn.Get(), 0.5f, {10.0f, 10.0f, 0.0f}, 10, 90.0f, false, true))
        .SetLoops(-1);
}

engine::GameObject& MainScene::CashOutButton() const {
    return *RequireChild("Top/CO_Btn").GetGameObject();
}

void MainScene::SwitchChange() {
    if (GameManager::GetInstance().switchState != 1) {
        CashOutButton().SetActive(false);
        return;
    }
    // Set before the early return below, so the gold button is enabled even when the cash-out
    // button is already shown.
    RequireControl<engine::Button>("Gold_Btn").interactable = true;
    engine::GameObject& cashOut = CashOutButton();
    // A shown button leaves the start to the first frame, so one countdown runs.
    if (cashOut.ActiveSelf()) return;
    cashOut.SetActive(true);
    RestartCountdown(GameModel::GetInstance().specialData.endTime.empty());
}

void MainScene::RestartCountdown(bool startActivity) {
    // The guard keeps a fault in either step from ending the caller, so Start and SwitchChange can
    // finish.
    engine::RunGuarded("MainScene", "cash-out countdown", [this, startActivity] {
        if (startActivity) countdown.StartActivity();
        countdown.CashOutCD();
    });
}

void MainScene::ShowRateUS() {
    GameModel& model = GameModel::GetInstance();
    // Cleared and saved before the pop-up opens, so the flag stays cleared even if the game ends
    // while it is showing.
    model.GameData().showRateUS = false;
    model.SaveGameData();
    GameManager::GetInstance().ShowGameObject("RateUS");
}

void MainScene::OnClick(const std::string& name) {
    if (name == "JSZ") {
        // Nine taps only count; the tenth brings clickNum to 10, resets it and opens the panel.
        // Clicks on other buttons in between do not reset the count, and this path plays no click
        // sound.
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
        // Scenes such as "Game" come from this bundle, so it is asked for before the load.
        AssetBundleMgr::GetInstance().GetAssetBundle("scene");
        ScenesMgr::GetInstance().LoadScene("Game");
    } else if (name == "OR_Btn") {
        game.ShowGameObject("OrderRecordLayer");
    } else if (name == "CO_Btn") {
        // Exactly 5 opens the special order, and any other step the layer. "Paypal_Btn" below
        // splits differently: steps under 5 get the layer, 5 and above the redeem view.
        if (step == 5) {
            cashout::OpenSpecialOrder();
        } else {
            game.ShowGameObject("SpecoialLayer");
        }
    } else if (name == "Paypal_Btn") {
        if (step < 5) {
            game.ShowGameObjectUnlessPresent("SpecoialLayer");
        } else {
            cashout::OpenRedeem("Paypal");
        }
    } else if (name == "Amz_Btn") {
        cashout::OpenRedeem("Amazon");
    } else if (name == "Gold_Btn") {
        game.ShowGameObjectUnlessPresent("ShopLayer");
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
