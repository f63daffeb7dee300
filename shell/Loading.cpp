/*
 * Runs the start-up screen from loading the player's data to opening the next scene. Awake finds
 * the controls and calls StartGame before it reads saved data; Start then launches a coroutine
 * that fills the bar while bundles load one after another. After the last bundle, an update
 * listener waits for the switch or a time-out and picks the scene. Alongside, a fixed-update
 * listener reports stay times until the last is sent or the screen is destroyed; a saved flag
 * stops later runs from reporting.
 */
#include "shell/Loading.h"

#include <string>

#include "core/AssetBundleMgr.h"
#include "core/AudioManager.h"
#include "core/MonoManager.h"
#include "engine/assets/MissingAssetFault.h"
#include "engine/main/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/DateTime.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "sdk/SDKTool.h"

namespace {

/// One asynchronous bundle load behind the bar: the percentage shown is
/// int((progress × span + base) × 100) + bonus, polled until it reaches `until`.
struct BundleStage {
    const char* name;
    int until;
    float span;
    float base;
    int bonus;
};

// Halfway through "prefab" the bar shows int((0.5 × 0.2 + 0.4) × 100) = 50. Each base is where the
// stage before ended, so every stage starts below its own limit and its loop runs at least once.
// For "scene" the bonus makes a finished load 91, and a product cut down to 89 would still reach
// 90 and end the loop.
constexpr BundleStage bundleStages[] = {
    {"prefab", 60, 0.2f, 0.4f, 0},
    {"image", 70, 0.1f, 0.6f, 0},
    {"scene", 90, 0.2f, 0.7f, 1},
};

struct StayEvent {
    float seconds;
    const char* value;
};

constexpr StayEvent stayEvents[] = {{0.5f, "Stay_0.5s"}, {5.0f, "Stay_5s"}, {10.0f, "Stay_10s"}, {15.0f, "Stay_15s"}};
constexpr int allStaysSent = 100;

void SendStay(const char* value) {
    SDKTool::GetInstance().UMEvent("Loading", value + LanguageManager::GetInstance().countryTag);
}

}  // namespace

void Loading::Awake() {
    BasePanel::Awake();
    MonoManager::GetInstance().FitNowAndOnResize(*this, [this] { FitScreen(); });
    bar = RequireControl<engine::Image>("Bar").GetGameObject()->GetRectTransform();
    progressText = &RequireControl<engine::Text>("Progess");

    StartGame();

    GameModel& model = GameModel::GetInstance();
    today = engine::DateTime::Now().Day();
    // Needs the data that StartGame loaded above. A different day number clears the day's score
    // and is stored at once, so later starts on the same day keep their score.
    if (model.GameData().lastDay != today) {
        model.GameData().todayScore = 0;
        model.GameData().lastDay = today;
        model.SaveGameData();
    }
    // The engine's event system already takes one pointer at a time, so there is no multi-touch to turn off.
}

void Loading::FitScreen() {
    MeasureScreen();
    auto& relay = MonoManager::GetInstance();
    relay.ScreenAdaptation(RequireChild("BG"), true);
    relay.ScreenAdaptation(RequireChild("UI"), false);
}

// 1 is the design's own shape: 1536×2048 gives 1536 × 1920 / (2048 × 1080) = 1.33, wider than the
// design, and 1080×2160 gives 0.89, narrower.
void Loading::MeasureScreen() {
    GameManager::GetInstance().screenRatio =
        static_cast<float>(static_cast<double>(engine::Screen::Width()) * 1920.0 /
                           (static_cast<double>(engine::Screen::Height()) * 1080.0));
}

void Loading::StartGame() {
    GameModel::GetInstance().Init();
    SDKTool::GetInstance().SDKInit();
    LanguageManager::GetInstance().LoadLanguage();
}

void Loading::Start() {
    time = 0.0f;
    if (!GameModel::GetInstance().umEvent.loading) {
        stayStep = 1;
        MonoManager::GetInstance().AddFixedUpdateListener({this, &Loading::ControllableUpdate});
    }
    LoadAllAssetbundleAsyn();
}

void Loading::OnDestroy() {
    BasePanel::OnDestroy();
    GameModel& model = GameModel::GetInstance();
    // The flag is already set when an earlier run reported or the last stay event went out.
    // Otherwise leaving early ends the reports for good, and the listener must go before this
    // object does.
    if (model.umEvent.loading) return;
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &Loading::ControllableUpdate});
    model.umEvent.loading = true;
    model.SaveUMEvent();
}

void Loading::LoadAllAssetbundleAsyn() {
    MonoManager::GetInstance().StartCoroutine(LoadAllAssetbundle());
}

engine::Routine Loading::LoadAllAssetbundle() {
    disableProgress = 0;
    // Counts from 1 to 40 at 0.05 s a step, about 2 s, before the first bundle is requested.
    do {
        disableProgress += 1;
        BarUpdate(disableProgress);
        co_await engine::WaitForSeconds(0.05f);
    } while (disableProgress < 40);

    auto& bundles = AssetBundleMgr::GetInstance();
    for (const BundleStage& stage : bundleStages) {
        ao = bundles.LoadAssetbundleAsync(stage.name);
        while (disableProgress < stage.until) {
            disableProgress = static_cast<int>((ao->Progress() * stage.span + stage.base) * 100.0f) + stage.bonus;
            BarUpdate(disableProgress);
            co_await engine::WaitForSeconds(0.1f);
        }
        // A bundle that failed is cached as missing, so the game still goes on to its next scene.
        engine::AssetBundle* bundle = nullptr;
        try {
            bundle = &ao->Bundle();
        } catch (const engine::MissingAssetFault& fault) {
            engine::Debug::LogException(fault, "loading bundles");
        }
        bundles.Add(stage.name, bundle);
    }
    ao.reset();
    waitTime = 0.0f;
    isTimeOut = false;
    MonoManager::GetInstance().AddUpdateListener({this, &Loading::LoadCompletedUpdate});
}

// At 50 percent the bar is 436 units wide out of 872.
void Loading::BarUpdate(int percentage) {
    bar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                   static_cast<float>(percentage) / 100.0f * barWidth);
    bar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, barHeight);
    progressText->text = std::to_string(percentage) + "%";
}

void Loading::LoadCompletedUpdate() {
    auto& game = GameManager::GetInstance();
    // A switch of 1 goes on at once. Otherwise frame times add up to 5 s, the switch is settled at
    // 0 and the same call carries on below, where removing the listener keeps LoadCompleted from
    // running again on the next frame.
    if (game.switchState != 1 && !isTimeOut) {
        waitTime += engine::Time::DeltaTime();
        if (waitTime < switchWaitSeconds) return;
        game.switchState = 0;
        isTimeOut = true;
    } else if (game.switchState != 1) {
        return;
    }
    MonoManager::GetInstance().RemoveUpdateListener({this, &Loading::LoadCompletedUpdate});
    LoadCompleted();
}

void Loading::LoadCompleted() {
    BarUpdate(100);
    if (GameModel::GetInstance().GameData().isFirstGame) {
        // MainScene::Start plays this music itself, so only the direct way to the board needs it
        // here.
        AudioManager::GetInstance().PlayMusic("bg");
        engine::Engine::Current().Scenes().LoadScene("Game");
    } else {
        engine::Engine::Current().Scenes().LoadScene("Main");
    }
}

void Loading::ControllableUpdate() {
    GameModel& model = GameModel::GetInstance();
    if (model.umEvent.loading) return;
    time += engine::Time::FixedDeltaTime();
    const int last = static_cast<int>(std::size(stayEvents));
    // stayStep is the next event to send, counted from 1: at 0.5 s step 1 sends "Stay_0.5s" and
    // moves on to 2, and the break allows this loop one event per tick. The fourth, at 15 s, is
    // handled below because it also saves the flag and drops the listener.
    for (int step = 1; step < last; ++step) {
        if (stayStep == step && time >= stayEvents[step - 1].seconds) {
            SendStay(stayEvents[step - 1].value);
            stayStep += 1;
            break;
        }
    }
    if (stayStep == last && time >= stayEvents[last - 1].seconds) {
        SendStay(stayEvents[last - 1].value);
        stayStep = allStaysSent;
        model.umEvent.loading = true;
        model.SaveUMEvent();
        MonoManager::GetInstance().RemoveFixedUpdateListener({this, &Loading::ControllableUpdate});
    }
}
