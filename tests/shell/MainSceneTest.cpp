/*
 * Opens the real menu scene and checks its buttons, labels, countdown and chest, along with the
 * records they change. A typical test prepares GameModel, calls OpenMenu with a switch state,
 * clicks or lets time pass, and then asks Opened which screens were requested. Opened remembers
 * what it has already reported, so calling it once and ignoring the result clears the list before
 * the action under test. Tests that restart the game reach the records through GetInstance or
 * Records, and those that use Opened in such a loop also reset its memory.
 */
#include "shell/MainScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/PoolManager.h"
#include "core/ScenesMgr.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/StoredTime.h"
#include "sdk/KestroSDK.h"
#include "tests/cashout/SpecialOrder.h"
#include "tests/shell/GameHarness.h"
#include "tests/support/ScreenSizes.h"

namespace {

using quintile::test::GameHarness;
using testing::ElementsAre;
using testing::IsEmpty;

/// The menu on the real scene.
class MainSceneTest : public testing::Test {
protected:
    MainSceneTest() { model.Init(); }

    // The switch state is set before the scene opens, so the menu already finds it while starting
    // up; the single step then runs its first frame.
    void OpenMenu(int switchState) {
        GameManager::GetInstance().switchState = switchState;
        game.Open("Main");
        game.harness.Step();
    }

    /// Templates asked for since the last call: screens that opened under the interface layer, and those
    /// whose template is not there yet (logged).
    std::vector<std::string> Opened() {
        std::vector<std::string> opened;
        for (const auto& child : GameManager::GetInstance().uiLayer->Children()) {
            // The mask shares the layer with the screens but is not one of them, so it is marked
            // as seen without being reported.
            if (child->name != "Mask" && !seen.contains(child.get())) opened.push_back(child->name);
            seen.insert(child.get());
        }
        const std::vector<std::string> faults = game.Faults();
        // Starts after the faults that an earlier call has read, so a missing template is reported
        // once.
        for (std::size_t i = faultsSeen; i < faults.size(); ++i) {
            const std::string marker = "has no template '";
            const auto at = faults[i].find(marker);
            if (at == std::string::npos) continue;
            // The name runs from the end of the marker to the next quote: a line containing has no
            // template 'SpinLayer' yields SpinLayer.
            const auto start = at + marker.size();
            opened.push_back(faults[i].substr(start, faults[i].find('\'', start) - start));
        }
        faultsSeen = faults.size();
        return opened;
    }

    /// Raises the event as the bridge does; a fault of a listener goes to the log as the frame loop would.
    static void RaiseSwitchChange() {
        try {
            EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
        } catch (const engine::Fault& fault) {
            engine::Debug::LogException(fault, "SWITCH_CHANGE");
        }
    }

    /// Taps still sounding.
    static int TapsSounding() {
        // Entries may be empty or have no clip, so both are checked before the name is read.
        int taps = 0;
        for (const auto& source : AudioManager::GetInstance().soundList) {
            if (source && source->clip && source->clip->Name() == "tap") ++taps;
        }
        return taps;
    }

    /// A screen of that name, as if it were open.
    static void Present(const std::string& name) {
        // The new object becomes a child of the interface layer, so the next call of Opened
        // reports it too; a test that wants to see what a click opens has to call Opened once in
        // between.
        engine::GameObject::CreateUI(name, GameManager::GetInstance().uiLayer->GetTransform());
    }

    /// The special order in review for `left`, as the cash-out confirm leaves it.
    void CashedOut(engine::TimeSpan left) { quintile::test::PutSpecialOrderInReview(game.harness.Now(), left); }
    // Looks the order up through Records on each call, so it reads the current run's entry even
    // after a restart. A reference kept from before the restart would not.
    RedeemItemInfo& Special() { return Records().PaypalDic()["Specoial"]; }
    /// The records of the running game (a restart makes them anew).
    static GameModel& Records() { return GameModel::GetInstance(); }
    static std::string CountdownLabel() { return GameHarness::Component<engine::Text>("CO_CD").text; }

    GameHarness game;
    GameModel& model = GameModel::GetInstance();
    // Compares addresses, not names, so a second screen of the same name still counts as new. It
    // is cleared after a restart, since new objects may reuse the addresses of old ones.
    std::set<const engine::GameObject*> seen;
    // An index into the harness's list of faults; it must go back to zero when a restart begins a
    // new list.
    std::size_t faultsSeen = 0;
};

TEST_F(MainSceneTest, EveryButtonOpensItsScreenAndTheGuardedOnesOnlyWhenNoneIsOpen) {
    struct Case {
        const char* button;
        int step;
        const char* present;
        std::vector<std::string> opened;
    };
    // The step decides where a button leads: Paypal_Btn opens SpecoialLayer at step 3 but
    // RedeemLayer at step 5, and CO_Btn changes from SpecoialLayer to SuccessfulRedeem. An empty
    // list means the click was held back by the screen already present. Shop_Btn has no such guard
    // and opens ShopLayer over an existing one, unlike Gold_Btn.
    const Case cases[] = {
        {"Setting_Btn", 1, nullptr, {"Setting"}},      {"OR_Btn", 1, nullptr, {"OrderRecordLayer"}},
        {"CO_Btn", 1, nullptr, {"SpecoialLayer"}},     {"CO_Btn", 5, nullptr, {"SuccessfulRedeem"}},
        {"Paypal_Btn", 3, nullptr, {"SpecoialLayer"}}, {"Paypal_Btn", 3, "SpecoialLayer", {}},
        {"Paypal_Btn", 5, nullptr, {"RedeemLayer"}},   {"Paypal_Btn", 5, "RedeemLayer", {}},
        {"Amz_Btn", 1, nullptr, {"RedeemLayer"}},      {"Amz_Btn", 1, "RedeemLayer", {}},
        {"Gold_Btn", 1, nullptr, {"ShopLayer"}},       {"Gold_Btn", 1, "ShopLayer", {}},
        {"Shop_Btn", 1, "ShopLayer", {"ShopLayer"}},   {"Phone_Btn", 1, nullptr, {"RealGiftLayer"}},
        {"Gift_Btn", 1, nullptr, {"SpecialAwards"}},   {"Spin_Btn", 1, nullptr, {"SpinLayer"}},
    };
    for (const Case& c : cases) {
        game.Restart();
        GameModel::GetInstance().Init();
        GameModel::GetInstance().specialData.step = c.step;
        seen.clear();
        faultsSeen = 0;
        OpenMenu(1);
        // Discards what the menu opened by itself with the switch on, so that it is not credited
        // to the button.
        Opened();
        if (c.present) Present(c.present);
        // Discards the object that Present has just added, leaving the click as the sole source of
        // the next list.
        Opened();
        game.harness.Click(c.button);
        EXPECT_EQ(Opened(), c.opened) << c.button << " at step " << c.step;
        // Exactly one tap is expected in the guarded cases too: the button sounds even when it
        // opens nothing.
        EXPECT_EQ(TapsSounding(), 1) << c.button;
    }
}

TEST_F(MainSceneTest, AResizedWindowKeepsTheCountersAndButtonsWhole) {
    OpenMenu(1);
    quintile::test::ExpectOnScreenAtEveryShape(
        game.harness, {"Gold_Btn", "Amz_Btn", "Setting_Btn", "CO_Btn", "Shop_Btn", "OR_Btn", "Play_Btn"});
}

TEST_F(MainSceneTest, PlayOpensTheBoard) {
    OpenMenu(0);
    game.harness.Click("Play_Btn");
    EXPECT_EQ(game.ActiveScene(), "Game");
    EXPECT_TRUE(GameManager::GetInstance().isPlay);
}

TEST_F(MainSceneTest, TheTenthTapOnTheHiddenButtonOpensTheDeveloperPanelAndCountingStartsOver) {
    OpenMenu(0);
    Opened();
    // Nine clicks stop one short of the threshold, which proves that the panel does not open
    // early.
    for (int tap = 1; tap <= 9; ++tap) game.harness.Click("JSZ");
    EXPECT_THAT(Opened(), IsEmpty());
    game.harness.Click("JSZ");
    EXPECT_THAT(Opened(), ElementsAre("CheatingDevice"));
    EXPECT_EQ(TapsSounding(), 0) << "the hidden gesture is silent";

    // The panel needs time to finish opening before its Close button is clicked, and time again to
    // go away before the hidden button is tapped.
    game.harness.Advance(0.6f);
    game.harness.Click("Close");
    game.harness.Advance(0.4f);
    // Nine more taps open nothing, so the count went back to zero after the tenth; a count that
    // merely ran on past ten could have opened the panel sooner.
    for (int tap = 1; tap <= 9; ++tap) game.harness.Click("JSZ");
    EXPECT_THAT(Opened(), IsEmpty());
    game.harness.Click("JSZ");
    EXPECT_THAT(Opened(), ElementsAre("CheatingDevice"));
}

TEST_F(MainSceneTest, TheSceneRegistersItsRootsAndShowsTheBalances) {
    model.GameData().gold = 1234;
    model.GameData().ppMoney = 12.5f;
    model.GameData().amzMoney = 0.5f;
    OpenMenu(-1);
    auto& manager = GameManager::GetInstance();
    EXPECT_EQ(manager.sceneName, "Main");
    EXPECT_EQ(manager.uiLayer->name, "UILayer");
    EXPECT_EQ(manager.mask->name, "Mask");
    EXPECT_EQ(manager.topUp->Name(), "Top_Up");
    EXPECT_EQ(PoolManager::GetInstance().poolRoot->Name(), "Pools");
    EXPECT_EQ(manager.goldBtn->Name(), "Gold_Btn");
    // Gold is shown as a plain whole number, while money gets the symbol and two decimals: 12.5
    // becomes $12.50.
    EXPECT_EQ(GameHarness::Component<engine::Text>("Gold_Num").text, "1234");
    EXPECT_EQ(GameHarness::Component<engine::Text>("Paypal_Num").text, "$12.50");
    EXPECT_EQ(GameHarness::Component<engine::Text>("Amz_Num").text, "$0.50");

    // Changing the field alone is not what updates the label; the save that follows is expected to
    // refresh it without a frame in between.
    model.GameData().gold = 99;
    model.SaveGameData();
    EXPECT_EQ(GameHarness::Component<engine::Text>("Gold_Num").text, "99") << "a save shows at once";
}

TEST_F(MainSceneTest, TheCashOutButtonFollowsTheSwitchAndTheGoldButtonWakesWithIt) {
    OpenMenu(-1);
    // Find returns active objects, so a null result here means the button is hidden or absent, not
    // necessarily destroyed.
    EXPECT_EQ(engine::GameObject::Find("CO_Btn"), nullptr);
    EXPECT_FALSE(GameHarness::Component<engine::Button>("Gold_Btn").interactable);

    GameManager::GetInstance().switchState = 1;
    RaiseSwitchChange();
    EXPECT_NE(engine::GameObject::Find("CO_Btn"), nullptr);
    EXPECT_TRUE(GameHarness::Component<engine::Button>("Gold_Btn").interactable);
    EXPECT_FALSE(model.specialData.endTime.empty()) << "the first switch-on starts the activity";
    // Opened has not been called before in this test, so the list covers everything since the menu
    // opened: nothing came up while the state was -1, and the switch brought one pop-up.
    EXPECT_THAT(Opened(), ElementsAre("SpecoialLayer"));
}

// Two tickers would share one second's gathering and refresh the label twice as often.
TEST_F(MainSceneTest, ExactlyOneCountdownTickerRunsAfterASwitchReport) {
    struct Case {
        const char* what;
        int switchAtOpening;
    };
    const Case cases[] = {{"switch on at opening", 1}, {"switch reported after opening", -1}};
    for (const Case& c : cases) {
        game.Restart();
        GameModel& records = GameModel::GetInstance();
        records.Init();
        // Five hours ahead is just under five hours by the time the label is drawn, hence the
        // "04:" expected below.
        records.specialData.endTime = StoredTime::Write(game.harness.Now().AddHours(5));
        records.specialData.isConfirm = true;
        OpenMenu(c.switchAtOpening);
        GameManager::GetInstance().switchState = 1;
        RaiseSwitchChange();
        // A repeated report must leave the running ticker alone rather than add another.
        RaiseSwitchChange();

        auto& label = GameHarness::Component<engine::Text>("CO_CD");
        EXPECT_EQ(label.text.substr(0, 3), "04:") << c.what;
        // After 1.1 s one refresh is past and roughly 0.1 s has gathered again. The next 0.6 s
        // brings that to about 0.7 s, too little for one ticker, whereas two would gather 1.2 s
        // and overwrite the marker. A further 0.5 s passes the full second and must refresh it.
        game.harness.Advance(1.1f);
        label.text = "stale";
        game.harness.Advance(0.6f);
        EXPECT_EQ(label.text, "stale") << c.what << ": refreshed before a second had gathered";
        game.harness.Advance(0.5f);
        EXPECT_NE(label.text, "stale") << c.what;
    }
}

TEST_F(MainSceneTest, TheChestButtonShakesOnlyWhileAChestIsReady) {
    const std::string later = StoredTime::Write(game.harness.Now().AddHours(2));
    // Both times have to lie ahead, because one chest being ready is enough to make the button
    // shake.
    model.awardsData.freeTime = later;
    model.awardsData.videoTime = later;
    OpenMenu(0);
    engine::Transform* chest = engine::GameObject::Find("Gift_Btn")->GetTransform();
    const auto rest = chest->LocalPosition();
    // Longer than the 1.5 s pause before a shake, so a loop that was already running would have
    // moved the button by now.
    game.harness.Advance(1.8f);
    EXPECT_EQ(chest->LocalPosition(), rest) << "no shake before a chest event";

    model.awardsData.freeTime.clear();
    model.SaveAwardsData();
    // The second save arrives when the shake has already been requested. If it started another
    // loop, stopping one of them would leave the other moving the button, and the final checks
    // would fail.
    model.SaveAwardsData();
    // 1.7 s falls shortly after the 1.5 s pause, while the button is in motion and away from its
    // resting place.
    game.harness.Advance(1.7f);
    EXPECT_NE(chest->LocalPosition(), rest) << "a ready chest shakes after 1.5 s";

    model.awardsData.freeTime = later;
    model.SaveAwardsData();
    // The position is compared straight after the save with no frame between, so cooling must put
    // the button back at once and not at the end of a shake.
    EXPECT_EQ(chest->LocalPosition(), engine::Vector3(0.0f, 290.0f, 0.0f));
    EXPECT_EQ(chest->LocalPosition(), rest) << "back where the scene rests it";
    game.harness.Advance(2.0f);
    EXPECT_EQ(chest->LocalPosition(), rest) << "the loop stopped";
}

TEST_F(MainSceneTest, AMenuOpenedWithBothChestsCoolingRestsTheChestClearOfPlay) {
    const std::string later = StoredTime::Write(game.harness.Now().AddHours(2));
    model.awardsData.freeTime = later;
    model.awardsData.videoTime = later;
    model.specialData.endTime = later;  // a running countdown refreshes the chest on the first frame
    model.specialData.isConfirm = true;
    OpenMenu(1);
    const auto rect = [](const char* name) { return engine::GameObject::Find(name)->GetRectTransform()->WorldRect(); };
    const engine::Rect chest = rect("Gift_Btn");
    const engine::Rect play = rect("Play_Btn");
    // Compares the chest's lower edge with PLAY's upper edge in world units, where y grows
    // upwards; touching edges would fail as well.
    EXPECT_GT(chest.y, play.y + play.height) << "the chest sits above PLAY";
}

TEST_F(MainSceneTest, LaunchMenuBoardAndBackRunWithoutFaultsAndLeaveNoPoolBehind) {
    model.GameData().isFirstGame = false;
    model.SaveGameData();
    game.Open("Loading");
    KestroNS::KestroSDK::GetInstance().SetClientListener(nullptr);
    // At 0.05 s a frame the cap allows 60 s of game time, far more than the launch should take,
    // and the assertion after it reports a launch that never arrived.
    for (int frame = 0; frame < 1200 && game.ActiveScene() != "Main"; ++frame) game.harness.Step(0.05f);
    ASSERT_EQ(game.ActiveScene(), "Main");
    game.harness.Advance(0.5f);
    // Showing and at once hiding a mask leaves an entry in the pools. Without it the later check
    // for an empty dictionary would prove nothing.
    GameManager::GetInstance().HideMask(GameManager::GetInstance().ShowMask(), 0.0f);
    ASSERT_FALSE(PoolManager::GetInstance().poolDic.empty());

    game.harness.Click("Play_Btn");
    EXPECT_EQ(game.ActiveScene(), "Game");
    EXPECT_TRUE(PoolManager::GetInstance().poolDic.empty()) << "leaving the menu clears the pools";
    // The way back goes through ScenesMgr as in play, not through the harness's Open, so the menu
    // has to start properly a second time in the same run.
    ScenesMgr::GetInstance().LoadScene("Main");
    game.harness.Advance(0.5f);
    EXPECT_EQ(game.ActiveScene(), "Main");
    EXPECT_EQ(GameManager::GetInstance().sceneName, "Main");
    EXPECT_THAT(game.Faults(), IsEmpty());
}

TEST_F(MainSceneTest, TheMenuCountdownClosesTheActivityAtTheTargetBalanceAndAtTheDaysEnd) {
    struct Case {
        const char* what;
        float balance;
        int secondsLeft;
        int target;
        bool buttonStays;
    };
    // Either condition ends the activity. At 1000 the target is met with five hours to spare and
    // the button stays; with 987.65 and two seconds left the time runs out, the stored target
    // becomes 980 and the button disappears.
    const Case cases[] = {
        {"balance reached", 1000.0f, 5 * 3600, 1000, true},
        {"day ran out", 987.65f, 2, 980, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.Restart();
        Records().Init();
        seen.clear();
        faultsSeen = 0;
        Records().specialData.isConfirm = true;
        Records().specialData.endTime = StoredTime::Write(game.harness.Now().AddSeconds(c.secondsLeft));
        Records().GameData().ppMoney = c.balance;
        OpenMenu(1);
        EXPECT_THAT(Opened(), IsEmpty()) << "a confirmed activity opens no pop-up by itself";
        // Outlasts the two seconds of the second case with room for the next whole-second tick,
        // while the five hours of the first case barely change.
        game.harness.Advance(3.5f);
        EXPECT_EQ(Records().specialData.step, 3);
        EXPECT_TRUE(Records().specialData.isReach);
        EXPECT_THAT(Opened(), ElementsAre("SpecoialLayer"));
        EXPECT_EQ(engine::GameObject::Find("CO_Btn") != nullptr, c.buttonStays);

        // Without a restart these values could still come from memory; afterwards they must have
        // been read from storage.
        game.Restart();
        Records().Init();
        EXPECT_EQ(Records().specialData.step, 3) << "saved";
        EXPECT_EQ(Records().specialData.num, c.target);
    }
}

TEST_F(MainSceneTest, TheMenuWalksTheSpecialOrderToPaymentAcrossARestart) {
    CashedOut(engine::TimeSpan::FromHours(10));
    // A copy is needed: entering the next stage writes a new end time, and the log check below
    // looks for the old one.
    const std::string reviewEnd = Special().endTime;
    OpenMenu(1);
    // The prefix leaves the last digit open, so any label from 09:59:50 to 09:59:59 passes and a
    // few frames do not matter.
    EXPECT_TRUE(CountdownLabel().starts_with("09:59:5")) << CountdownLabel();
    // AdvanceClock moves the date without running frames; the 1.05 s after it gives the
    // once-a-second countdown a tick in which to notice that the stage has ended.
    game.harness.AdvanceClock(engine::TimeSpan::FromHours(10));
    game.harness.Advance(1.05f);
    EXPECT_EQ(Special().status, "IP");
    EXPECT_EQ(Records().OrderDic().At("Specoial").status, "In Progress");
    EXPECT_THAT(game.LinesWith("UR" + reviewEnd), testing::SizeIs(1)) << "the menu logs the stage it leaves";

    game.Restart();
    Records().Init();
    OpenMenu(1);
    EXPECT_EQ(Special().status, "IP");
    // Four days are 96 hours, shown without a day part, so just after the start the label reads
    // 95:59:5x.
    EXPECT_TRUE(CountdownLabel().starts_with("95:59:5")) << "four days in total hours: " << CountdownLabel();
    // Each round jumps eight days, then runs three frames of 0.35 s so that the countdown can act.
    // The number of rounds needed is left open, and the cap stops an order that never reaches PS.
    for (int round = 0; round < 3000 && Special().status != "PS"; ++round) {
        game.harness.AdvanceClock(engine::TimeSpan::FromDays(8));
        game.harness.Advance(1.05f, 0.35f);
    }
    EXPECT_EQ(Special().status, "PS");
    EXPECT_EQ(Records().OrderDic().At("Specoial").status, "Payment Successful");
    // The stages must update the same order; a size above one would mean that a change of stage
    // had added another.
    EXPECT_EQ(Records().orderList.size(), 1u);
    EXPECT_THAT(game.Faults(), IsEmpty());
}

TEST_F(MainSceneTest, AVideoAtStepFiveTakesThirtyMinutesOffOnlyOnceTheCountdownHasATarget) {
    CashedOut(engine::TimeSpan::FromHours(10));
    const std::string end = Special().endTime;
    OpenMenu(0);
    // The same event is raised with the switch off and later with it on, so the one difference
    // between the two is whether the countdown is running.
    EventCenter::GetInstance().EventTrigger(CO_BTN_ANIMATION);
    EXPECT_EQ(Special().endTime, end) << "the switch was off: nothing counts, nothing moves";

    GameManager::GetInstance().switchState = 1;
    RaiseSwitchChange();
    EventCenter::GetInstance().EventTrigger(CO_BTN_ANIMATION);
    EXPECT_EQ(StoredTime::Read(Special().endTime), StoredTime::Read(end).AddMinutes(-30));
    game.harness.Advance(1.1f);
    // Ten hours less thirty minutes leaves 09:30:00, and after a little over a second the label
    // has dropped into the 09:29:50s.
    EXPECT_TRUE(CountdownLabel().starts_with("09:29:5")) << CountdownLabel();
    game.Restart();
    Records().Init();
    EXPECT_EQ(StoredTime::Read(Special().endTime), StoredTime::Read(end).AddMinutes(-30)) << "saved";
}

// The guards against a second screen are in the button table above; here, what each screen shows.
TEST_F(MainSceneTest, TheBalanceAndCashOutButtonsOpenTheirScreensInitialised) {
    struct Case {
        const char* button;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {
        {"Paypal_Btn", "PaypalBlock", "AmazonBlock"},
        {"Amz_Btn", "AmazonBlock", "PaypalBlock"},
        {"CO_Btn", "Hint_UR", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        game.Restart();
        Records().Init();
        CashedOut(engine::TimeSpan::FromHours(10));
        OpenMenu(1);
        game.harness.Click(c.button);
        // Gives the screen time to open, so its blocks have been set up before they are looked
        // for.
        game.harness.Advance(0.6f);
        EXPECT_NE(engine::GameObject::Find(c.shown), nullptr);
        // CO_Btn has no counterpart block to rule out, so its row holds a null name, which must
        // not reach Find.
        if (c.hidden) {
            EXPECT_EQ(engine::GameObject::Find(c.hidden), nullptr);
        }
        EXPECT_THAT(game.Faults(), IsEmpty());
    }
}

}  // namespace
