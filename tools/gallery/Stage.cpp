#include "tools/gallery/Stage.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/MaskOpacity.h"
#include "board/ReadyGo.h"
#include "engine/main/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneManager.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/StoredTime.h"
#include "shell/Loading.h"

namespace gallery {

engine::DateTime GalleryStart() {
    return engine::DateTime(2026, 6, 17, 10, 0, 0);
}

void ResetChance() {
    engine::Clock::SetFixed(GalleryStart());
    engine::Random::InitState(20260617);
}

void Step(float seconds) {
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds));
    engine::Engine::Current().Step(seconds);
}

void SampleRecords() {
    GameManager::GetInstance().switchState = 1;
    GameModel& model = GameModel::GetInstance();
    const engine::DateTime now = engine::DateTime::Now();
    GameDataInfo& data = model.GameData();
    data.gold = 128500;
    // Below the special activity's 1000, which would open its pop-up over every screen.
    data.ppMoney = 286.4f;
    data.amzMoney = 640.0f;
    data.videoCount = 42;
    data.ppAccount = "player@mail.com";
    data.amzAccount = "player@mail.com";
    data.redeemTime = StoredTime::Write(now.AddHours(30));
    data.score = 9200;
    data.todayScore = 9200;
    data.blockNum = 1240;
    data.combo5Num = 3;
    data.maxLv = 9;
    data.puzzleNum = 126.0f;
    // Three days signed in, today's claim open.
    data.dailyIndex = 3;
    data.dailyDay = now.Day() - 1;
    // Today's daily offer is taken already: the menu would otherwise open it over the screen shown.
    data.cashOutDay = now.Day();
    const char* stages[] = {"UR", "IP"};
    const char* stageTexts[] = {"Under Review", "In Progress"};
    const int amounts[] = {300, 500};
    for (int tier = 1; tier <= 2; ++tier) {
        const std::string key = "AmzBtn_" + std::to_string(tier);
        RedeemItemInfo& entry = model.AmzDic()[key];
        entry.isRedeem = true;
        entry.status = stages[tier - 1];
        entry.queueNum = 5480;
        entry.endTime = StoredTime::Write(now.AddHours(20));
        entry.startTime = StoredTime::Write(now.AddDays(-tier));
        model.orderList.push_back(key);
        model.OrderDic()[key] = OrderInfo(entry.startTime, "Amazon", amounts[tier - 1], stageTexts[tier - 1]);
    }
    model.spinInfo.spinNum = 3;
    model.spinInfo.endTime = StoredTime::Write(now.AddMinutes(40));
    // A confirmed activity counts down on the cash-out buttons and opens no pop-up of its own.
    model.specialData.isConfirm = true;
    model.specialData.endTime = StoredTime::Write(now.AddHours(20));
}

void OpenScene(std::string_view name, const std::function<void()>& prepare) {
    if (name != "Loading") {
        Loading::MeasureScreen();
        Loading::StartGame();
        SampleRecords();
    }
    if (prepare) prepare();
    engine::Engine::Current().Scenes().LoadScene(name);
    Step(0.0f);   // the switch at the frame's end builds the scene
    Step(0.02f);  // its first frame: Start and one fixed step
}

void RemoveBoardIntro() {
    ReadyGo* intro = engine::GameObject::FindObjectOfType<ReadyGo>();
    if (!intro) return;
    if (engine::GameObject* mask = intro->mask.Get()) {
        // The intro clears its mask; the pool hands the overlay out again, so it goes back dim.
        SetMaskOpacity(*mask, ReadyGo::maskOpacity);
        GameManager::GetInstance().HideMask(mask, 0.0f);
    }
    engine::Object::DestroyImmediate(intro->GetGameObject());
}

std::string_view HostScene(std::string_view templateName) {
    static constexpr std::array<std::string_view, 12> board{"AirDropLayer", "Combo", "Element",    "GiftBox",
                                                            "GuideLayer",   "PPFly", "QuestLayer", "ReadyGo",
                                                            "ReviveLayer",  "Task",  "TipsLayer",  "ToolsLayer"};
    return std::find(board.begin(), board.end(), templateName) != board.end() ? "Game" : "Main";
}

bool IsPartOfAnotherScreen(std::string_view name) {
    return name == "Element" || name == "Task";
}

void ShowTemplate(const std::string& name) {
    if (HostScene(name) == "Game") {
        // Past the first game, whose rules page would sit under the template.
        OpenScene("Game", [] { GameModel::GetInstance().GameData().isGuide = false; });
        RemoveBoardIntro();
    } else {
        OpenScene("Main");
    }
    GameManager::GetInstance().ShowGameObject(name);
}

}  // namespace gallery
