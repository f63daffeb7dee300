// The board screen's creation, destruction and shell: counters, buttons, tool bar, switch, airdrop, task light.
#include "board/GameScene.h"

#include "board/ShowScreen.h"
#include "board/ToolsLayer.h"
#include "board/Turn.h"
#include "cashout/CashoutOpeners.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "core/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/ServiceRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "sdk/SDKTool.h"

namespace {

// Seconds of accumulated frame time on the board before `ControllableUpdate` reports the open
// event.
constexpr float stayForOpenEvent = 10.0f;

}  // namespace

// Stores the shape of the screen relative to 9:16, then adapts the board's layers to it. A 1080 x
// 1920 screen gives 2073600 / 2073600 = 1.0, and a taller 1080 x 2400 one gives 2073600 / 2592000
// = 0.8. The ratio is stored before the relay calls, so code reached from them sees the new value.
void GameScene::FitScreen() {
    const int widthProduct = engine::Screen::Width() * 1920;
    const int heightProduct = engine::Screen::Height() * 1080;
    GameManager::GetInstance().screenRatio = static_cast<float>(widthProduct) / static_cast<float>(heightProduct);

    MonoManager& relay = MonoManager::GetInstance();
    relay.ScreenAdaptation(RequireChild("BG"), true);
    relay.ScreenAdaptation(RequireChild("Mask"), true);
    for (const char* group : {"GameArea", "Bot_Up", "Top_Up", "Bot_Down", "Animations", "UILayer"}) {
        relay.ScreenAdaptation(RequireChild(group), false);
    }
    engine::RectTransform* layer = RequireChild("UILayer").GetGameObject()->GetRectTransform();
    if (layer) relay.SizeChange(*layer, true);
}

// The order matters here: the model is initialised before its data is read, the manager's
// references are set before `FitScreen` is handed over, and the counters are filled before the
// tiles are created.
void GameScene::Awake() {
    BasePanel::Awake();
    GameModel& model = GameModel::GetInstance();
    model.Init();

    GameManager& manager = GameManager::GetInstance();
    manager.gameScene = this;
    manager.sceneName = "Game";
    manager.uiLayer = RequireChild("UILayer").GetGameObject();
    manager.mask = RequireChild("Mask").GetGameObject();
    manager.topUp = RequireChild("Top_Up").GetGameObject()->GetRectTransform();
    auto* cashOut = &RequireControl<engine::Button>("CashOut_Btn");
    manager.cashOutBtn = cashOut->GetGameObject()->GetRectTransform();
    countdown.Attach(*cashOut->GetGameObject());
    MonoManager::GetInstance().FitNowAndOnResize(*this, [this] { FitScreen(); });

    // The tile parent is found by its position under "GameArea", so reordering those children in
    // the scene changes which object the tiles go to.
    elementParent = RequireChild("GameArea").GetChild(1);
    if (!elementParent) throw engine::MissingReferenceFault("'GameArea' has no tile parent at child 1");
    UpdateGameData(model.GameData());
    UpdateItemData(model.ItemDic());

    InitData();
    RegisterSlots();
    CreateElement();

    // The light is optional, unlike the controls fetched with `RequireControl`. Until this lookup
    // `taskLight` is unset and `TaskListener` returns at once, so the light starts hidden and
    // waits for a later check.
    taskLight = GetControl<engine::Image>("TaskLight");
    if (taskLight) taskLight->GetGameObject()->SetActive(false);
}

void GameScene::Start() {
    AudioManager::GetInstance().SetBGMusicValue(0.65f);
    // `SwitchChange` listens for this event, which gives the cash features their first setup; it
    // needs the references that `Awake` stored.
    EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    // One opening layer is requested: the tips for a loaded map, otherwise the rules page while
    // `isGuide` is set, otherwise the ready-go intro. The rules page starts that intro itself when
    // it closes.
    if (isLoadMap) {
        TryShowGameObject("TipsLayer");
    } else if (GameModel::GetInstance().GameData().isGuide) {
        TryShowGameObject("GuideLayer");
    } else {
        TryShowGameObject("ReadyGo");
    }
    // The stay timer is registered just while the open event has not been recorded as sent.
    if (!GameModel::GetInstance().umEvent.isOpen) {
        MonoManager::GetInstance().AddFixedUpdateListener({this, &GameScene::ControllableUpdate});
    }
}

// Adds up the time spent on the board and reports the open event once the sum reaches 10 s. With
// steps of 0.02 s that takes about 500 calls.
void GameScene::ControllableUpdate() {
    stayTime += engine::Time::DeltaTime();
    if (stayTime < stayForOpenEvent) return;
    GameModel& model = GameModel::GetInstance();
    // The flag is saved so that a later `Start` that reads it as set does not register the timer
    // again.
    model.umEvent.isOpen = true;
    model.SaveUMEvent();
    SDKTool::GetInstance().UMEvent("isOpen", "Open" + LanguageManager::GetInstance().countryTag);
    // `stayTime` stays above the limit from here on, so without this removal the event would be
    // sent again on each following step.
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &GameScene::ControllableUpdate});
}

// Undoes what the board set up outside itself: the countdown, the pooled objects, the timer, the
// lowered music volume and the running tweens. Tween callbacks such as those of the coin and the
// intro hold raw `this` pointers, so they must not outlive their objects.
void GameScene::OnDestroy() {
    BasePanel::OnDestroy();
    countdown.Stop();
    PoolManager::GetInstance().Clear();
    // The timer may already have removed itself or may not have been added at all, so this call
    // can find nothing to remove.
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &GameScene::ControllableUpdate});
    AudioManager::GetInstance().SetBGMusicValue(1.0f);
    engine::ServiceRegistry::Current().Service<engine::TweenManager>().KillAll(false);
}

// Binds the board's methods to the event bus. The type argument has to match the payload that the
// sender passes to `EventTrigger`, for example `int` for a health change; the reference types let
// the handlers read the sender's data in place.
void GameScene::AddEventListener() {
    countdown.AddEventListener(*this);
    auto& bus = EventCenter::GetInstance();
    bus.AddEventListener<Element*>(EXCHANGE_MOVE, {this, &GameScene::ExchangeMove});
    bus.AddEventListener(REMOVE_END_CREATE, {this, &GameScene::RemoveEndCreate});
    bus.AddEventListener<int>(HP_CHANGE, {this, &GameScene::AddHP});
    bus.AddEventListener<Element*>(REMOVE_SINGLE, {this, &GameScene::RemoveSingleElement});
    bus.AddEventListener(FIND_REMOVE, {this, &GameScene::Find});
    bus.AddEventListener<GameDataInfo&>(UPDATE_GAMEDATA, {this, &GameScene::UpdateGameData});
    bus.AddEventListener<engine::OrderedDictionary<std::string, ItemInfo>&>(UPDATE_ITEM,
                                                                            {this, &GameScene::UpdateItemData});
    bus.AddEventListener(USE_PROPS_END, {this, &GameScene::InitPropID});
    bus.AddEventListener(MAX_LV_CHANGE, {this, &GameScene::MaxLVChange});
    bus.AddEventListener(SHOW_GUIDE, {this, &GameScene::ShowGuide});
    bus.AddEventListener(HIDE_GUIDE, {this, &GameScene::HideGuide});
    bus.AddEventListener(AGAIN_SHOW_AIRDROP, {this, &GameScene::AgainShowAirDrop});
    bus.AddEventListener<engine::OrderedDictionary<std::string, TaskInfo>&>(UPDATE_TASK,
                                                                            {this, &GameScene::TaskListener});
    bus.AddEventListener(TASK_LITENER, {this, &GameScene::TaskLightOff});
    bus.AddEventListener(SWITCH_CHANGE, {this, &GameScene::SwitchChange});
}

// Writes the counters from `data`, both on the direct call in `Awake` and on each
// `UPDATE_GAMEDATA`. The labels are looked up while `goldText` is unset and reused afterwards.
void GameScene::UpdateGameData(GameDataInfo& data) {
    engine::RunGuarded("GameScene", "UpdateGameData", [this, &data] {
        if (!goldText) {
            goldText = GetControl<engine::Text>("Gold_Num");
            paypalText = GetControl<engine::Text>("Paypal_Num");
            amzText = GetControl<engine::Text>("Amz_Num");
            scoreText = GetControl<engine::Text>("Score_Text");
        }
        // Checked before the first write, so a missing label leaves the counters as they were
        // instead of updating some of them.
        if (!goldText || !paypalText || !amzText || !scoreText) {
            throw engine::MissingReferenceFault("the board lacks one of its counter labels");
        }
        const LanguageManager& language = LanguageManager::GetInstance();
        goldText->text = std::to_string(data.gold);
        scoreText->text = std::to_string(data.score);
        paypalText->text = language.MoneyText(data.ppMoney);
        amzText->text = language.MoneyText(data.amzMoney);
    });
}

// The tools are keyed "1" to "3" in the dictionary and in the label names alike: a stock of 5
// under key "2" puts "5" in "PropNum_2".
void GameScene::UpdateItemData(engine::OrderedDictionary<std::string, ItemInfo>& items) {
    engine::RunGuarded("GameScene", "UpdateItemData", [this, &items] {
        for (int tool = 1; tool <= 3; ++tool) {
            const std::string key = std::to_string(tool);
            RequireControl<engine::Text>("PropNum_" + key).text = std::to_string(items.At(key).num);
        }
    });
}

// Lights the task light when an unfinished task has reached its target. It does not switch the
// light off again, which is left to `TaskLightOff`, and it skips the search while the light is
// already on.
void GameScene::TaskListener(engine::OrderedDictionary<std::string, TaskInfo>& tasks) {
    if (!taskLight || taskLight->GetGameObject()->ActiveSelf()) return;
    if (GameManager::GetInstance().switchState != 1) return;
    engine::RunGuarded("GameScene", "TaskListener", [this, &tasks] {
        const GameDataInfo& data = GameModel::GetInstance().GameData();
        for (std::size_t i = 0; i < tasks.Count(); ++i) {
            // Tasks are fetched by the keys "0" to Count - 1, so the keys must run without a gap.
            const TaskInfo& task = tasks.At(std::to_string(i));
            if (task.isComplete) continue;
            // `maxLv` is the fallback for kinds other than 0, 1 and 2. For kind 2 the task's id
            // picks the combo counter: id 9 reads `combo3Num`, other ids read `combo5Num`.
            int counter = data.maxLv;
            if (task.kind == 0) counter = data.todayScore;
            if (task.kind == 1) counter = data.blockNum;
            if (task.kind == 2) counter = task.id == 9 ? data.combo3Num : data.combo5Num;
            // Reaching the target exactly is enough: `blockNum` 50 against a target of 50 lights
            // it. One such task settles the result, so the search stops there.
            if (counter >= task.target) {
                taskLight->GetGameObject()->SetActive(true);
                return;
            }
        }
    });
}

void GameScene::TaskLightOff() {
    if (taskLight) taskLight->GetGameObject()->SetActive(false);
}

// Turns the light by a fixed step per call while it is shown, so its speed follows the call rate
// and not the elapsed time.
void GameScene::MyFixedUpdate() {
    if (taskLight && taskLight->GetGameObject()->ActiveSelf()) TurnAboutZ(*taskLight->GetTransform(), -1.0f);
}

// Applies the state of the cash features. In state 1 it checks the tasks, schedules the airdrop,
// enables the gold button and runs the countdown; in other states it hides the cash-out button and
// stops there.
void GameScene::SwitchChange() {
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    if (GameManager::GetInstance().switchState != 1) {
        if (engine::RectTransform* cashOut = GameManager::GetInstance().cashOutBtn.Get()) {
            cashOut->GetGameObject()->SetActive(false);
        }
        // The first-game flag is used up in this state too. If the first call sees state 0 and a
        // later one sees state 1, the airdrop comes after 10 s and not after 130 s.
        if (data.isFirstGame) {
            data.isFirstGame = false;
            model.SaveGameData();
        }
        return;
    }
    TaskListener(model.TaskDic());
    float delay = 10.0f;
    if (data.isFirstGame) {
        delay = 130.0f;
        data.isFirstGame = false;
        model.SaveGameData();
    }
    Invoke(
        "AirDrop", [this] { AirDrop(); }, delay);
    if (auto* gold = GetControl<engine::Button>("Gold_Btn")) gold->interactable = true;
    engine::RunGuarded("GameScene", "cash-out countdown", [this, &model] {
        // `StartActivity` runs first when no end time is stored; `CashOutCD` follows in both
        // cases.
        if (model.specialData.endTime.empty()) countdown.StartActivity();
        countdown.CashOutCD();
    });
}

// The state is read again here because it may have changed while the delayed call was waiting.
void GameScene::AirDrop() {
    if (GameManager::GetInstance().switchState == 1) TryShowGameObject("AirDropLayer");
}

void GameScene::AgainShowAirDrop() {
    Invoke(
        "AirDrop", [this] { AirDrop(); }, 15.0f);
}

// The flag is cleared and saved before the page opens, so closing the game on that page does not
// bring the request back.
void GameScene::ShowRateUS() {
    GameModel& model = GameModel::GetInstance();
    model.GameData().showRateUS = false;
    model.SaveGameData();
    TryShowGameObject("RateUS");
}

// Routes a click by the button's object name; an unknown name just plays the click sound. The
// layer names are lookup keys and must keep their spelling, "SpecoialLayer" included.
void GameScene::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    const int step = GameModel::GetInstance().specialData.step;
    if (name == "CashOut_Btn") {
        // The two cash buttons read `step` differently. At step 5 this one opens the special order
        // and "Paypal_Btn" opens the redeem page; at step 3 both lead to "SpecoialLayer".
        if (step == 5) {
            cashout::OpenSpecialOrder();
        } else {
            TryShowGameObject("SpecoialLayer");
        }
    } else if (name == "Setting_Btn") {
        TryShowGameObject("Setting");
    } else if (name == "Paypal_Btn") {
        if (step <= 4) {
            TryShowGameObjectUnlessPresent("SpecoialLayer");
        } else {
            cashout::OpenRedeem("Paypal");
        }
    } else if (name == "Amz_Btn") {
        cashout::OpenRedeem("Amazon");
    } else if (name == "Gold_Btn") {
        TryShowGameObjectUnlessPresent("ShopLayer");
    } else if (name == "Task_Btn") {
        TryShowGameObject("QuestLayer");
    } else if (name == "Gift_Btn") {
        TryShowGameObject("SpecialAwards");
    } else if (name == "Spin_Btn") {
        TryShowGameObject("SpinLayer");
    } else if (name == "Prop_1" || name == "Prop_2" || name == "Prop_3") {
        // The last character gives the tool number: '2' - '0' = 2 for "Prop_2". The condition
        // above admits just these three names, so the result stays within 1 to 3.
        OnToolButton(name.back() - '0');
    }
}

// Arms a tool, disarms the armed one, or offers more when the stock is empty. A running board
// operation blocks a press while no tool is selected, but an armed tool can still be put back.
void GameScene::OnToolButton(int tool) {
    GameManager& manager = GameManager::GetInstance();
    if (propID == 0 && manager.isOperating) return;
    const int stock = GameModel::GetInstance().ItemDic().At(std::to_string(tool)).num;
    if (tool == 3) engine::Debug::Log(std::to_string(propID) + " ; " + (manager.propUsing ? "true" : "false"));
    auto& bus = EventCenter::GetInstance();
    if (stock > 0) {
        // Pressing the armed tool again disarms it. With tool 1 armed, a press on tool 2 matches
        // neither branch and changes nothing.
        if (propID == tool && manager.propUsing) {
            bus.EventTrigger(USE_PROPS_END);
            bus.EventTrigger<int>(PROP_USE_STATUS_CHANGE, propID);
            propID = 0;
        } else if (propID == 0 && !manager.propUsing) {
            // `propID` is set before the events because listeners read it: `Prop::UseStatusChange`
            // compares it with its own id. `propUsing` is not set here; `Prop::SetOn` does that in
            // answer to the second event.
            propID = tool;
            bus.EventTrigger<int>(USE_PROPS, tool);
            bus.EventTrigger<int>(PROP_USE_STATUS_CHANGE, tool);
        }
        return;
    }
    if (propID == 0) TryShowGameObject<ToolsLayer>("ToolsLayer", [tool](ToolsLayer& offer) { offer.Init(tool); });
}
