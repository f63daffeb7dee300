/*
 * Drives the screens, hints and counters that appear over the board, on simulated time. A typical
 * test sets hearts, marks and switches in the GameModel and GameManager singletons, opens the
 * board, advances the clock to just before and just after a limit, and looks objects up by name.
 * Values that the board reads while opening have to be set before it opens. Leaving for the menu
 * shows up as a count, since the scene "Main" is replaced by a counter. Where saving matters, the
 * file is read back through JsonMgr as well as the list in memory.
 */
#include <gtest/gtest.h>

#include "board/Combo.h"
#include "board/Element.h"
#include "board/GameScene.h"
#include "board/PPFly.h"
#include "core/EventCenter.h"
#include "core/JsonMgr.h"
#include "core/PoolManager.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "model/CounterRoll.h"
#include "model/LanguageManager.h"
#include "rewards/GetAnimation.h"
#include "tests/board/BoardFixture.h"
#include "tests/support/ScreenSizes.h"

namespace quintile::test {
namespace {

using engine::GameObject;

class ScreensTest : public BoardTest {
protected:
    ScreensTest() {
        // Loading "Main" just raises the counter, so a test can tell that the menu was opened, and
        // how often, without building it.
        harness.GetEngine().Scenes().RegisterScene("Main", [this] { ++mainLoads; });
    }
    // The result of Find is used unchecked here and in ScaleOf, so the named object must exist
    // when these are called.
    std::string TextOf(const std::string& name) { return GameObject::Find(name)->GetComponent<engine::Text>()->text; }
    float ScaleOf(const std::string& name) { return GameObject::Find(name)->GetTransform()->LocalScale().x; }
    static std::vector<ElementData> SavedBoard() {
        return JsonMgr::GetInstance().LoadData<std::vector<ElementData>>("Element_List");
    }
    /// The levels on the board, rows top first.
    Levels BoardLevels() const {
        // LevelAt gives 0 for a cell without a tile, so holes show up as 0 in the result.
        Levels levels{};
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) LevelAtCell(levels, x, y) = LevelAt(x, y);
        }
        return levels;
    }

    int mainLoads = 0;
};

TEST_F(ScreensTest, LastHeartSpentOpensTheReviveOfferWhichCountsDownToTheMenu) {
    // One heart is left, and the swipe below forms no group that could give it back, so the swap
    // brings the count to 0.
    GameModel::GetInstance().GameData().hp = 1;
    OpenRestored(calmBoard);
    Swipe(4, 0, "Up");
    EXPECT_EQ(GameModel::GetInstance().GameData().hp, 0);
    ASSERT_NE(GameObject::Find("ReviveLayer"), nullptr);
    harness.Advance(0.9f);
    EXPECT_NE(GameObject::Find("Notice"), nullptr) << "the notice shows for the first second";
    EXPECT_FLOAT_EQ(ScaleOf("Offer"), 0.0f);
    // This reaches 1.6 s after the swipe: one second of notice and 0.5 s of scale-in are over at
    // 1.5 s, and the first second of the count has not passed yet.
    harness.Advance(0.7f);
    EXPECT_EQ(GameObject::Find("Notice"), nullptr);
    EXPECT_EQ(TextOf("CountDown"), "10") << "the count starts after the 0.5 s scale-in";
    harness.Advance(1.0f);
    EXPECT_EQ(TextOf("CountDown"), "9");
    // One of ten seconds is gone, so the bar stands at 9 / 10.
    EXPECT_FLOAT_EQ(GameObject::Find("CD_Bar")->GetComponent<engine::Image>()->fillAmount, 0.9f);
    // 0.9 + 0.7 + 1.0 s have passed, so subtracting 2.6 lands at 11.3 s. The next wait ends at
    // 11.7 s, and the two checks enclose the end of the count at 1.5 + 10 = 11.5 s.
    harness.Advance(11.3f - 2.6f);
    EXPECT_EQ(mainLoads, 0);
    harness.Advance(0.4f);
    EXPECT_EQ(mainLoads, 1) << "the menu opens about 11.5 s after the offer";
}

TEST_F(ScreensTest, ReviveForAVideoGivesFiveHeartsAndTheBoardGoesOn) {
    GameManager::GetInstance().removeAds = true;  // videos count as watched at once
    GameModel::GetInstance().GameData().hp = 1;
    OpenRestored(calmBoard);
    Swipe(4, 0, "Up");
    // The button belongs to the offer, which has finished scaling in after 1.6 s.
    harness.Advance(1.6f);
    harness.Click("Revive_Btn");
    EXPECT_EQ(GameModel::GetInstance().GameData().hp, 5);
    harness.Advance(0.4f);
    EXPECT_EQ(GameObject::Find("ReviveLayer"), nullptr);
    // Longer than the ten seconds of the count, so a countdown that had outlived the offer would
    // have opened the menu by now.
    harness.Advance(12.0f);
    EXPECT_EQ(mainLoads, 0) << "the countdown died with the offer";
    Swipe(0, 0, "Up");  // the board takes swipes again
    EXPECT_TRUE(Settle());
    EXPECT_EQ(GameModel::GetInstance().elementList.size(), 25u);
}

TEST_F(ScreensTest, AGivenUpBoardIsGoneFromMemoryAndFile) {
    // Both ways of losing the board must clean up alike. The second pass saves and restores the
    // calm board again, so it does not depend on what the first one left.
    for (const bool timedOut : {false, true}) {
        SCOPED_TRACE(timedOut ? "time ran out" : "given up");
        GameModel::GetInstance().GameData().hp = 1;
        OpenRestored(calmBoard);
        Swipe(4, 0, "Up");
        harness.Advance(1.6f);
        if (timedOut) {
            // 1.6 + 10.5 s is 12.1 s, past the end of the count at about 11.5 s.
            harness.Advance(10.5f);
        } else {
            harness.Click("GiveUp_Btn");
        }
        EXPECT_EQ(mainLoads, 1);
        EXPECT_TRUE(GameModel::GetInstance().elementList.empty()) << "the next board is dealt anew";
        // Memory and file are checked separately because a list emptied only in memory would bring
        // the abandoned board back at the next launch.
        EXPECT_TRUE(SavedBoard().empty()) << "and the next launch deals one too";
        // The counter is reset so that the second pass expects 1 again.
        mainLoads = 0;
    }
}

TEST_F(ScreensTest, ARevivedBoardLeftBeforeTheNextMoveStaysTheBoardInMemoryAndFile) {
    GameManager::GetInstance().removeAds = true;
    GameModel::GetInstance().GameData().hp = 1;
    OpenRestored(calmBoard);
    Swipe(4, 0, "Up");
    harness.Advance(1.6f);
    harness.Click("Revive_Btn");
    harness.Advance(0.4f);
    // Taken after the revive and before leaving, this is the reference that memory, file and the
    // reopened board are compared with.
    const Levels revived = BoardLevels();
    EXPECT_NE(revived, calmBoard) << "the swipe moved two tiles";

    harness.Click("Setting_Btn");
    harness.Advance(0.6f);
    harness.Click("Home_Btn");
    // Gives the scene change a frame to run before the counter is read.
    harness.Step();
    EXPECT_EQ(mainLoads, 1);
    EXPECT_EQ(GameModel::GetInstance().elementList, SavedList(revived));
    EXPECT_EQ(SavedBoard(), SavedList(revived)) << "memory and file agree";

    // OpenBoard is used here because OpenRestored would overwrite the very list whose survival is
    // being tested.
    OpenBoard();
    EXPECT_TRUE(board->isLoadMap) << "the same run brings the revived board back";
    EXPECT_EQ(BoardLevels(), revived);
    EXPECT_EQ(GameModel::GetInstance().GameData().hp, 5);
}

TEST_F(ScreensTest, ResumeTipKeepsTheBoardOnYesAndDealsANewOneForAVideoOnNo) {
    OpenRestored(calmBoard);
    EXPECT_EQ(GameObject::Find("TipsLayer"), nullptr) << "the tip goes once it has shrunk";
    EXPECT_EQ(GameObject::Find("Mask"), nullptr) << "and gives its dimming back";
    EXPECT_EQ(LevelAt(4, 0), 4);

    // The second half takes the other answer. Videos count as watched at once, and the hearts
    // start at 2 so that the 5 expected at the end proves a refill.
    GameManager::GetInstance().removeAds = true;
    GameModel::GetInstance().GameData().hp = 2;
    GameModel::GetInstance().elementList = SavedList(calmBoard);
    OpenBoard();
    harness.Advance(0.6f);
    harness.Click("No_Btn");
    harness.Step();
    // The scene was loaded again, so the pointer from OpenBoard belongs to the old board and has
    // to be looked up anew.
    board = GameObject::FindObjectOfType<GameScene>();
    EXPECT_FALSE(board->isLoadMap) << "the scene opened again with a new board";
    EXPECT_EQ(GameModel::GetInstance().GameData().hp, 5);
}

TEST_F(ScreensTest, AResizedWindowKeepsTheCountersToolsAndBoardWhole) {
    OpenBoard();
    quintile::test::ExpectOnScreenAtEveryShape(
        harness, {"Setting_Btn", "Amz_Btn", "Score_Text", "Well", "Prop_1", "Prop_3", "Task", "Spin_Btn"});
}

TEST_F(ScreensTest, TheHeaderBandTickerShopAndAirdropFollowAResizedWindow) {
    GameManager::GetInstance().switchState = 1;
    OpenBoard();
    GameManager::GetInstance().ShowGameObject("ShopLayer");
    GameManager::GetInstance().ShowGameObject("AirDropLayer");
    harness.Advance(0.6f);
    // A child that is not found falls back to the screen's own rectangle. A screen that is not
    // found gives a default rectangle, which fails the checks against the window's width.
    const auto rectOf = [](const char* screen, const char* child = nullptr) {
        const GameObject* object = GameObject::Find(screen);
        const engine::Transform* found = object && child ? object->GetTransform()->Find(child) : nullptr;
        if (found) object = found->GetGameObject();
        return object ? object->GetRectTransform()->WorldRect() : engine::Rect{};
    };
    for (const auto& [width, height] : quintile::test::screenShapes) {
        engine::Screen::SetSize(width, height);
        // The layout is measured one frame after the resize, once it has had a chance to follow
        // the new size.
        harness.Step();
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto screenWidth = static_cast<float>(width);
        const auto screenHeight = static_cast<float>(height);
        const engine::Rect header = rectOf("Top_Up", "Header");
        EXPECT_LE(header.x, 0.01f) << "the header band leaves no bare strip at the sides";
        EXPECT_GE(header.x + header.width, screenWidth - 0.01f);
        const engine::Rect strip = rectOf("BulletinBar");
        EXPECT_NEAR(strip.x, 0.0f, 0.5f) << "the ticker strip runs from edge to edge";
        EXPECT_NEAR(strip.width, screenWidth, 0.5f);
        const engine::Rect mask = rectOf("AirDropLayer", "Mask");
        EXPECT_LE(mask.x, 0.01f) << "the airdrop's mask covers the window";
        EXPECT_GE(mask.x + mask.width, screenWidth - 0.01f);
        EXPECT_LE(mask.y, 0.01f);
        EXPECT_GE(mask.y + mask.height, screenHeight - 0.01f);
        // The share is allowed to lie between 1560 / 1920 = 0.8125 and 1600 / 1920, about 0.833,
        // at each of the window shapes.
        const float goodsShare = rectOf("ShopLayer", "Goods").height / screenHeight;
        EXPECT_GE(goodsShare, 1560.0f / 1920.0f - 1e-3f) << "the goods keep their share of the window's height";
        EXPECT_LE(goodsShare, 1600.0f / 1920.0f + 1e-3f);
    }
}

TEST_F(ScreensTest, RulesPageSavesTheMarkOnOkAndHandsOverToTheIntro) {
    int topmost = 0;
    // Subscribed before the board opens, because the event is sent while the rules page comes up.
    EventCenter::GetInstance().AddEventListener(TOPMOST, engine::Delegate<>::Lambda([&] { ++topmost; }));
    // The fixture clears this mark for the other tests; setting it again makes the rules page open
    // in front of the intro.
    GameModel::GetInstance().GameData().isGuide = true;
    OpenBoard();
    ASSERT_NE(GameObject::Find("GuideLayer"), nullptr);
    EXPECT_EQ(topmost, 1);
    EXPECT_TRUE(GameModel::GetInstance().umEvent.guide);
    harness.Advance(0.6f);
    harness.Click("Check_Btn");
    harness.Click("Check_Btn");
    harness.Click("Check_Btn");
    // The mark is cleared in memory before OK is clicked; the click on OK is what has to bring it
    // to the file.
    EXPECT_FALSE(GameModel::GetInstance().GameData().isGuide);
    harness.Click("OK_Btn");
    harness.Advance(0.35f);
    EXPECT_EQ(GameObject::Find("GuideLayer"), nullptr);
    EXPECT_NE(GameObject::Find("ReadyGo"), nullptr);
    // After the restart the record is loaded from the file, so the last check cannot be satisfied
    // by a value that lived only in memory.
    harness.Restart();
    EXPECT_FALSE(JsonMgr::GetInstance().LoadData<GameDataInfo>("GameData").isGuide) << "saved on OK";
}

TEST_F(ScreensTest, IntroKeepsTouchesOffTheBoardForItsTwoPointSixSeconds) {
    OpenBoard();
    int swipes = 0;
    EventCenter::GetInstance().AddEventListener<Element*>(
        EXCHANGE_MOVE, engine::Delegate<Element*>::Lambda([&](Element*) { ++swipes; }));
    // The reference is taken after OpenBoard, whose own frames are therefore not part of the times
    // below.
    const double opened = engine::Time::SinceStart();
    harness.Advance(1.0f);
    Swipe(0, 0, "Up");
    EXPECT_EQ(swipes, 0);
    // The drag uses up frames of its own, so the remaining wait is worked out from the clock: it
    // ends 1.97 s after opening, however long the swipe took.
    harness.Advance(1.97f - static_cast<float>(engine::Time::SinceStart() - opened));
    auto* go = GameObject::Find("Go")->GetComponent<engine::Graphic>();
    EXPECT_NEAR(go->color.a, 1.0f, 0.02f) << "the word go has faded in";
    harness.Advance(0.1f);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, 1.0f) << "and shrunk to its size";
    // 1.97 + 0.1 + 0.6 s is 2.67 s, just past the end of the intro, and the same swipe now gets
    // through.
    harness.Advance(0.6f);
    EXPECT_EQ(GameObject::Find("ReadyGo"), nullptr);
    Swipe(0, 0, "Up");
    EXPECT_EQ(swipes, 1);
}

TEST_F(ScreensTest, ComboBadgeShowsTheCountForTwoSecondsAndIsReused) {
    OpenAndPlay();
    GameObject* first = nullptr;
    // The callback has to run before GetObj returns, since the pointer it stores is used right
    // after.
    PoolManager::GetInstance().GetObj<Combo>("Combo", [&](Combo& badge) {
        badge.Init(5);
        first = badge.GetGameObject();
    });
    EXPECT_EQ(first->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->text, "*5");
    harness.Advance(0.6f);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 1.0f);
    // 0.6 + 1.5 s is 2.1 s, just past the badge's two seconds.
    harness.Advance(1.5f);
    EXPECT_FALSE(first->ActiveSelf()) << "gone 2 s after it showed";
    GameObject* second = nullptr;
    PoolManager::GetInstance().GetObj<Combo>("Combo", [&](Combo& badge) {
        badge.Init(10);
        second = badge.GetGameObject();
    });
    // Comparing addresses shows that the pool handed out the same object. The new text then shows
    // that Init replaced the old count.
    EXPECT_EQ(second, first) << "the vanished badge is taken again";
    EXPECT_EQ(second->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->text, "*10");
}

TEST_F(ScreensTest, IdleHintPulsesTheFirstMovableTileAfterSixSecondsAndATouchStopsIt) {
    // Moving the 1 at (0, 0) up joins the 1s right of and above its target cell.
    constexpr Levels hintBoard{{
        {4, 5, 4, 5, 4},
        {5, 4, 5, 4, 5},
        {1, 5, 4, 5, 4},
        {3, 1, 3, 4, 5},
        {1, 3, 4, 5, 4},
    }};
    OpenRestored(hintBoard);
    const engine::Transform* hinted = board->ElementAt(0, 0)->GetTransform();
    harness.Advance(5.5f);
    EXPECT_EQ(board->guideElement, nullptr);
    // The pulse grows and shrinks, so a single sample could catch the tile near its normal size.
    // The largest scale over 90 frames is compared with the peak of 1.2 instead.
    float largest = 1.0f;
    for (int frame = 0; frame < 90; ++frame) {
        harness.Step();
        largest = std::max(largest, hinted->LocalScale().x);
    }
    EXPECT_EQ(board->guideElement, board->ElementAt(0, 0));
    EXPECT_GT(largest, 1.1f);
    EXPECT_LE(largest, 1.2f + 1e-4f);
    // A touch anywhere counts, even on the background; the tile must return to scale 1 at once and
    // not stay enlarged.
    harness.Click("BG");
    EXPECT_FLOAT_EQ(hinted->LocalScale().x, 1.0f);
}

TEST_F(ScreensTest, HintDueDuringAChainWaitsForTheFullBoardAtItsEnd) {
    // The chain refills columns 0 and 1; moving the 5 at (4, 3) up stays a hint move whatever they get.
    constexpr Levels withAMoveOnTheRight{{
        {1, 2, 5, 5, 1},
        {2, 1, 2, 1, 5},
        {1, 2, 1, 2, 1},
        {2, 1, 2, 1, 2},
        {3, 3, 1, 3, 4},
    }};
    OpenRestored(withAMoveOnTheRight);
    Swipe(3, 0, "Left");
    harness.Advance(0.3f);  // the merged tiles travel; two cells are empty
    ASSERT_TRUE(board->IsChainRunning());
    // Sends the hint request by hand, so that it falls in the middle of the chain without waiting
    // for the idle time.
    EventCenter::GetInstance().EventTrigger(SHOW_GUIDE);
    EXPECT_EQ(board->guideElement, nullptr) << "no search on a board with holes";
    ASSERT_TRUE(Settle());
    // The request was kept and not dropped: no second event is sent before this check.
    EXPECT_NE(board->guideElement, nullptr) << "the search ran once the chain had ended";
}

TEST_F(ScreensTest, BoardWithoutAMoveShowsNoHint) {
    Levels distinct{};
    for (int x = 0; x < 5; ++x) {
        // The 25 cells run through levels 1 to 19 and then 1 to 6, for example (0, 0) and (3, 4)
        // both get 1. No level occurs three times, so no swap can form a group.
        for (int y = 0; y < 5; ++y) LevelAtCell(distinct, x, y) = 1 + (x * 5 + y) % 19;
    }
    OpenRestored(distinct);
    // Seven seconds is past the six after which a hint would be due.
    harness.Advance(7.0f);
    EXPECT_EQ(board->guideElement, nullptr);
}

TEST_F(ScreensTest, CashDropLandsOnTheCounterAndAddsUpToOneDollar) {
    GameManager::GetInstance().switchState = 1;
    GameModel::GetInstance().specialData.step = 5;  // every coin goes to the PayPal counter
    OpenAndPlay();
    // The amount differs from drop to drop, so twenty drops are checked against the range of 0.01
    // to 1.00, with a little room for float rounding.
    for (int drop = 0; drop < 20; ++drop) {
        const float before = GameModel::GetInstance().GameData().ppMoney;
        GameObject* coin = nullptr;
        PoolManager::GetInstance().GetObj<PPFly>("PPFly", [&](PPFly& fly) {
            fly.Init({500.0f, 800.0f, 0.0f});
            coin = fly.GetGameObject();
        });
        // The coin's target is checked before it flies; it must be the counter's own position.
        EXPECT_EQ(coin->GetComponent<PPFly>()->endPos, GameManager::GetInstance().paypalBtn->Position());
        harness.Advance(0.6f);
        const float gained = GameModel::GetInstance().GameData().ppMoney - before;
        EXPECT_GE(gained, 0.01f - 1e-5f);
        EXPECT_LE(gained, 1.0f + 1e-5f);
        EXPECT_FALSE(coin->ActiveSelf()) << "back in its pool";
    }
    EXPECT_EQ(TextOf("Paypal_Num"),
              LanguageManager::GetInstance().MoneyText(GameModel::GetInstance().GameData().ppMoney));
}

TEST_F(ScreensTest, AirdropComesAfterTwoMinutesTenOnAFirstGameAndTenSecondsLater) {
    assets.StandIn("AirDropLayer");
    struct Case {
        const char* name;
        int switchState;
        bool firstGame;
        float notYet;
        float by;
    };
    // The waits enclose the delay: 129.5 and 130.5 s around 2:10, then 9.5 and 10.5 s around ten
    // seconds. With the switch off, 200 s outlasts both delays, and a `by` of 0 skips the second
    // check.
    const Case cases[] = {
        {"first game", 1, true, 129.5f, 130.5f},
        {"later game", 1, false, 9.5f, 10.5f},
        {"switch off", 0, true, 200.0f, 0.0f},
    };
    for (const Case& c : cases) {
        GameManager::GetInstance().switchState = c.switchState;
        // The mark is already false when checked at 129.5 s, yet the airdrop still comes at 130 s,
        // so clearing it must not shorten the delay chosen for this board.
        GameModel::GetInstance().GameData().isFirstGame = c.firstGame;
        OpenBoard();
        harness.Advance(c.notYet, 0.1f);
        EXPECT_FALSE(GameModel::GetInstance().GameData().isFirstGame) << c.name << ": cleared whatever the switch";
        EXPECT_EQ(GameObject::Find("AirDropLayer"), nullptr) << c.name;
        if (c.by > 0.0f) {
            harness.Advance(c.by - c.notYet, 0.1f);
            EXPECT_NE(GameObject::Find("AirDropLayer"), nullptr) << c.name;
        }
    }
}

TEST_F(ScreensTest, TaskLightShowsForAReachedTaskUntilTheTaskListSaysNoneIsLeft) {
    GameManager::GetInstance().switchState = 1;
    GameModel::GetInstance().GameData().blockNum = 250;  // task 4 asks for 200 blocks
    OpenAndPlay();
    GameObject* light = board->taskLight->GetGameObject();
    EXPECT_TRUE(light->ActiveSelf());
    const float before = light->GetTransform()->LocalRotation().z;
    harness.Advance(0.5f);
    EXPECT_NE(light->GetTransform()->LocalRotation().z, before) << "it turns while shown";
    // Sent by hand in place of the task list. The light goes out although blockNum still stands at
    // 250.
    EventCenter::GetInstance().EventTrigger(TASK_LITENER);
    EXPECT_FALSE(light->ActiveSelf());
}

TEST_F(ScreensTest, OpenEventIsSentOnceAfterTenSecondsOnTheBoard) {
    OpenBoard();
    // 9.8 s and then 10.2 s enclose the limit of ten seconds.
    harness.Advance(9.8f);
    EXPECT_FALSE(GameModel::GetInstance().umEvent.isOpen);
    harness.Advance(0.4f);
    EXPECT_TRUE(GameModel::GetInstance().umEvent.isOpen);
}

TEST_F(ScreensTest, CounterRollOnTheBoardWritesEachFormAndSavesAtItsEnd) {
    OpenAndPlay();
    const std::string money = LanguageManager::GetInstance().moneySymbol;
    struct Case {
        const char* name;
        bool whole;
        bool plain;
        std::string shown;
    };
    // One amount, 12.5, serves the float forms: money keeps two decimals, gold rounds to 13. The
    // int forms are given 12.
    const Case cases[] = {
        {"money, float form", false, false, money + "12.50"},
        {"money, int form", true, false, money + "12"},
        {"gold, float form", false, true, "13"},
        {"gold, int form", true, true, "12"},
    };
    // A label of its own: the board rewrites its balance counters whenever the record is saved.
    engine::Text& label =
        *GameObject::CreateUI("Probe", GameObject::Find("UILayer")->GetTransform())->AddComponent<engine::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameModel::GetInstance().GameData().score = 0;
        // The file gets score 0, and 77 is then set in memory only. The score works as a marker:
        // the file shows 77 only once the roll has saved the record.
        GameModel::GetInstance().SaveGameData();
        GameModel::GetInstance().GameData().score = 77;
        CounterRoll::Roll(label, 2.0f, c.whole ? 12.0f : 12.5f, c.plain, !c.whole);
        harness.Advance(0.5f);
        EXPECT_NE(label.text, c.shown) << "still rolling half-way";
        EXPECT_EQ(JsonMgr::GetInstance().LoadData<GameDataInfo>("GameData", Mapper).score, 0);
        harness.Advance(0.6f);
        EXPECT_EQ(label.text, c.shown);
        EXPECT_EQ(JsonMgr::GetInstance().LoadData<GameDataInfo>("GameData", Mapper).score, 77) << "saved at the end";
    }
}

TEST_F(ScreensTest, PayoutFlyingOnTheBoardRollsThroughTheBoard) {
    OpenAndPlay();
    std::vector<std::string> warnings;
    // The hook holds a reference to the local list, so it must be removed before the test ends.
    const auto hook =
        engine::Debug::AddLogHook([&warnings](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Log) warnings.push_back(message);
        });
    GameDataInfo& data = GameModel::GetInstance().GameData();
    const int before = data.gold;
    GameManager::GetInstance().ShowGameObject<GetAnimation>(
        "GetAnimation", [before](GetAnimation& fly) { fly.Init("Gold", before, nullptr); });
    // The gold is added after the payout has started with the old balance, so the counter has to
    // roll from that balance to one 250 higher.
    data.gold += 250;
    harness.Advance(5.0f);
    engine::Debug::RemoveHook(hook);
    EXPECT_EQ(TextOf("Gold_Num"), std::to_string(before + 250));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace quintile::test
