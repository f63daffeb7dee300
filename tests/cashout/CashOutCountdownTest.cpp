#include "cashout/CashOutCountdown.h"

#include <gtest/gtest.h>

#include <set>

#include "cashout/SuccessfulRedeem.h"
#include "core/EventCenter.h"
#include "tests/cashout/CashoutScene.h"
#include "tests/cashout/SpecialOrder.h"

namespace {

using quintile::test::BoardHost;
using quintile::test::CashoutScene;
using quintile::test::MenuHost;

class CashOutCountdownTest : public CashoutScene {
protected:
    /// The label's time in seconds, read back from "hh:mm:ss".
    static long long LabelSeconds(const std::string& label) {
        const auto first = label.find(':');
        const auto second = label.rfind(':');
        return std::stoll(label.substr(0, first)) * 3600 +
               std::stoll(label.substr(first + 1, second - first - 1)) * 60 + std::stoll(label.substr(second + 1));
    }
    static std::string Label() { return TextOf("CO_CD"); }

    struct Hosted {
        engine::GameObject* host;
        CashOutCountdown& countdown;
    };
    /// The menu's or the board's countdown on its scene object.
    Hosted MakeCountdown(bool menu) {
        if (menu) {
            MenuHost& host = MakeHost<MenuHost>();
            return {host.GetGameObject(), host.countdown};
        }
        BoardHost& host = MakeHost<BoardHost>();
        return {host.GetGameObject(), host.countdown};
    }

    /// The special order in review for a day, as the cash-out confirm leaves it.
    void CashedOut() { quintile::test::PutSpecialOrderInReview(harness.Now(), engine::TimeSpan::FromDays(1)); }
};

TEST_F(CashOutCountdownTest, TheActivityStartsForOneDayAndEndsAtTheTargetBalance) {
    BoardHost& board = MakeHost<BoardHost>();
    board.countdown.StartActivity();
    harness.Step();
    board.countdown.CashOutCD();
    EXPECT_EQ(OpenCount("SpecoialLayer"), 1);
    EXPECT_EQ(Label(), "23:59:59");
    EXPECT_NEAR((Read(model().specialData.endTime) - harness.Now()).TotalHours(), 24.0, 0.001);
    harness.Advance(3.0f);
    EXPECT_LT(LabelSeconds(Label()), 24 * 3600 - 1);
    EXPECT_EQ(model().specialData.step, 1);

    data().ppMoney = 1000.0f;
    harness.Advance(1.1f);
    EXPECT_EQ(model().specialData.step, 3);
    EXPECT_TRUE(model().specialData.isReach);
    EXPECT_EQ(OpenCount("SpecoialLayer"), 1) << "one pop-up, not a second";
    EXPECT_EQ(Saved<SpecialEventData>("SpecialData").step, 3);
    const std::string stopped = Label();
    harness.Advance(2.0f);
    EXPECT_EQ(Label(), stopped) << "the ticker removed itself";
}

TEST_F(CashOutCountdownTest, ADayRunOutSetsTheTargetToTheBalanceInWholeTens) {
    struct Case {
        float balance;
        int target;
    };
    for (const Case c : {Case{987.65f, 980}, Case{9.99f, 0}, Case{999.0f, 990}}) {
        for (const bool menu : {false, true}) {
            SCOPED_TRACE(std::to_string(c.balance) + (menu ? " menu" : " board"));
            model().specialData = SpecialEventData();
            data().ppMoney = c.balance;
            model().specialData.endTime = StoredTime::Write(harness.Now().AddSeconds(2));
            auto [host, countdown] = MakeCountdown(menu);
            countdown.CashOutCD();
            harness.Advance(3.5f);
            EXPECT_EQ(model().specialData.step, 3);
            EXPECT_EQ(model().specialData.num, c.target);
            EXPECT_EQ(special().num, c.target);
            EXPECT_EQ(Saved<SpecialEventData>("SpecialData").num, c.target);
            EXPECT_EQ(host->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf(), !menu)
                << "the menu hides its button, the board keeps it";
            // The menu shows the pop-up of a running, unbound activity; the run-out replaces it.
            EXPECT_EQ(OpenCount("SpecoialLayer"), 1);
            EXPECT_TRUE(Shown("Status_3"));
            engine::Object::DestroyImmediate(host);
            for (const auto& child : layer->Children()) engine::Object::DestroyImmediate(child.get());
        }
    }
}

TEST_F(CashOutCountdownTest, ADayThatEndedWhileNoSceneWasOpenIsClosedWhenTheCountdownStarts) {
    for (const int step : {1, 2}) {
        for (const bool menu : {false, true}) {
            SCOPED_TRACE(std::to_string(step) + (menu ? " menu" : " board"));
            model().specialData = SpecialEventData();
            model().specialData.step = step;
            model().specialData.isConfirm = step == 2;
            model().specialData.endTime = StoredTime::Write(harness.Now().AddHours(-3));
            model().SaveSpecialData();
            data().ppMoney = 987.65f;
            auto [host, countdown] = MakeCountdown(menu);
            countdown.CashOutCD();
            harness.Advance(0.6f);
            EXPECT_EQ(model().specialData.step, 3);
            EXPECT_EQ(model().specialData.num, 980);
            EXPECT_EQ(Saved<SpecialEventData>("SpecialData").step, 3);
            EXPECT_EQ(OpenCount("SpecoialLayer"), 1);
            EXPECT_TRUE(Shown("Status_3")) << "the progress page, on the way to the PayPal ladder";

            // Closed once: a later start neither moves the target nor opens the pop-up again.
            ClearScreens();
            data().ppMoney = 2000.0f;
            countdown.CashOutCD();
            EXPECT_EQ(model().specialData.num, 980);
            EXPECT_EQ(OpenCount("SpecoialLayer"), 0);
            engine::Object::DestroyImmediate(host);
            ClearScreens();
        }
    }
}

TEST_F(CashOutCountdownTest, AnOpenActivityPopUpFollowsTheStoredEndToTheDaysEnd) {
    BoardHost& board = MakeHost<BoardHost>();
    harness.Step();
    board.countdown.StartActivity();
    board.countdown.CashOutCD();
    harness.Advance(0.6f);
    ASSERT_TRUE(Shown("Status_1"));

    model().specialData.endTime = StoredTime::Write(harness.Now().AddHours(2).AddSeconds(30));
    model().SaveSpecialData();
    harness.Advance(1.1f);
    EXPECT_TRUE(TextOf("CD").starts_with("02h 00m ")) << TextOf("CD");

    GameManager::GetInstance().SubCDTime();
    harness.Advance(1.1f);
    EXPECT_EQ(model().specialData.step, 3);
    harness.Advance(0.6f);
    EXPECT_EQ(OpenCount("SpecoialLayer"), 1) << "the day's page gave way to the progress page";
    EXPECT_TRUE(Shown("Status_3"));
    EXPECT_FALSE(Shown("Status_1"));
}

TEST_F(CashOutCountdownTest, AVideoCreditThatEndsTheReviewKeepsTheButtonCountingTheNextStage) {
    quintile::test::PutSpecialOrderInReview(harness.Now(), engine::TimeSpan::FromMinutes(20));
    data().videoCount = special().videoMark + 1;
    BoardHost& board = MakeHost<BoardHost>();
    board.countdown.CashOutCD();
    GameManager::GetInstance().ShowGameObject<SuccessfulRedeem>(
        "SuccessfulRedeem", [](SuccessfulRedeem& panel) { panel.Init("Paypal", 1000, "Specoial"); });
    EXPECT_EQ(special().status, "IP");
    EXPECT_TRUE(board.GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    harness.Advance(1.1f);
    EXPECT_EQ(LabelSeconds(Label()) / 3600, 4 * 24 - 1) << "counting to the end of the payment stage";
}

TEST_F(CashOutCountdownTest, TheSpecialOrderWalksItsStagesToPaymentWithoutADoubledOrder) {
    CashedOut();
    BoardHost& board = MakeHost<BoardHost>();
    board.countdown.CashOutCD();
    EXPECT_EQ(LabelSeconds(Label()), 24 * 3600);
    std::set<std::string> seen;
    std::string previous = "UR";
    for (int round = 0; round < 3000 && special().status != "PS"; ++round) {
        harness.AdvanceClock(engine::TimeSpan::FromDays(8));
        harness.Advance(1.05f);
        const std::string& now = special().status;
        seen.insert(now);
        if (previous == "IP") {
            EXPECT_TRUE(now == "IP_F" || now == "IP_W" || now == "PS") << now;
        } else {
            EXPECT_EQ(now, "IP") << "from " << previous;
        }
        const double days = (Read(special().endTime) - harness.Now()).TotalHours() / 24.0;
        EXPECT_NEAR(days, now == "IP" ? 4.0 : 7.0, 0.01);
        EXPECT_EQ(model().orderList.size(), 1u);
        previous = now;
    }
    EXPECT_EQ(special().status, "PS");
    EXPECT_EQ(seen, (std::set<std::string>{"IP", "IP_F", "IP_W", "PS"}));
    EXPECT_EQ(model().OrderDic().At("Specoial").status, "Payment Successful");
    using Orders = engine::OrderedDictionary<std::string, OrderInfo>;
    EXPECT_EQ(Saved<Orders>("OrderData").At("Specoial").status, "Payment Successful");

    // A paid order whose end passes while the scene stays open shows zeros, never a negative time.
    harness.AdvanceClock(engine::TimeSpan::FromDays(8));
    harness.Advance(2.1f);
    EXPECT_EQ(Label(), "00:00:00");
    EXPECT_EQ(special().status, "PS");
}

TEST_F(CashOutCountdownTest, AStageStepShowsItsToastAndTheMenuLogsIt) {
    CashedOut();
    special().endTime = StoredTime::Write(harness.Now().AddSeconds(1));
    MenuHost& menu = MakeHost<MenuHost>();
    menu.countdown.CashOutCD();
    harness.Advance(2.1f);
    EXPECT_EQ(special().status, "IP");
    EXPECT_TRUE(Toasted("The process enters the next stage"));
    EXPECT_EQ(model().OrderDic().At("Specoial").status, "In Progress");
    EXPECT_EQ(menu.awardsRefreshes, 1);
}

TEST_F(CashOutCountdownTest, AClockMovedBackOrForwardNeverShowsANegativeTime) {
    CashedOut();
    BoardHost& board = MakeHost<BoardHost>();
    board.countdown.CashOutCD();
    harness.AdvanceClock(engine::TimeSpan::FromDays(-3));
    harness.Advance(1.05f);
    EXPECT_EQ(LabelSeconds(Label()) / 3600, 4 * 24 - 1) << "three more days to count, in total hours";
    EXPECT_EQ(special().status, "UR");
    harness.AdvanceClock(engine::TimeSpan::FromDays(10));
    harness.Advance(1.05f);
    EXPECT_EQ(special().status, "IP") << "one stage per end, however far the clock jumped";
    EXPECT_GE(LabelSeconds(Label()), 0);
    EXPECT_EQ(model().orderList.size(), 1u);
}

TEST_F(CashOutCountdownTest, AVideoAtStepFiveTakesThirtyMinutesOffAndShakesTheButton) {
    BoardHost& board = MakeHost<BoardHost>();
    EventCenter::GetInstance().EventTrigger(CO_BTN_ANIMATION);
    EXPECT_TRUE(special().endTime.empty()) << "no target yet: nothing to move";

    CashedOut();
    board.countdown.CashOutCD();
    const engine::DateTime end = Read(special().endTime);
    EventCenter::GetInstance().EventTrigger(CO_BTN_ANIMATION);
    EXPECT_EQ(Read(special().endTime), end.AddMinutes(-30));
    using Ladder = engine::OrderedDictionary<std::string, RedeemItemInfo>;
    EXPECT_EQ(Read(Saved<Ladder>("PaypalData").At("Specoial").endTime), end.AddMinutes(-30));
    harness.Advance(2.4f);
    EXPECT_FALSE(Toasted("Successfully accelerate for 30 minutes"));
    harness.Advance(0.2f);
    EXPECT_TRUE(Toasted("Successfully accelerate for 30 minutes"));
    harness.Advance(1.0f);
    EXPECT_EQ(LabelSeconds(Label()) / 60, (24 * 60 - 30) - 1) << "the next refresh counts to the new end";
}

TEST_F(CashOutCountdownTest, TheMenuOpensTheDailySignInOncePerDayWhenNothingCounts) {
    model().specialData.endTime = StoredTime::Write(harness.Now().AddDays(-2));
    MenuHost& menu = MakeHost<MenuHost>();
    menu.countdown.CashOutCD();
    EXPECT_EQ(OpenCount("DailyLayer"), 1);
    EXPECT_FALSE(menu.GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    menu.countdown.CashOutCD();
    EXPECT_EQ(OpenCount("DailyLayer"), 1) << "the same day of the month";
    harness.AdvanceClock(engine::TimeSpan::FromDays(1));
    menu.countdown.CashOutCD();
    EXPECT_EQ(OpenCount("DailyLayer"), 2);

    GameManager::GetInstance().switchState = 0;
    harness.AdvanceClock(engine::TimeSpan::FromDays(1));
    menu.countdown.CashOutCD();
    EXPECT_EQ(OpenCount("DailyLayer"), 2) << "with the switch off nothing counts and nothing opens";
    EXPECT_EQ(menu.awardsRefreshes, 3);
}

TEST_F(CashOutCountdownTest, StoredEndsReadTheSameAfterARestartUnderAnotherLanguageEntry) {
    for (int written = 0; written < LanguageManager::entryCount; ++written) {
        const int reread = (written + 9) % LanguageManager::entryCount;
        SCOPED_TRACE(std::string(engine::Culture::Names()[static_cast<size_t>(written)]) + " then " +
                     std::string(engine::Culture::Names()[static_cast<size_t>(reread)]));
        SetCulture(written);
        model().specialData = SpecialEventData();
        model().specialData.endTime = StoredTime::Write(harness.Now().AddHours(5).AddMinutes(7));
        model().SaveSpecialData();
        Restart();
        SetCulture(reread);
        BoardHost& board = MakeHost<BoardHost>();
        board.countdown.CashOutCD();
        EXPECT_EQ(Label(), "05:07:00");

        CashedOut();
        special().endTime = StoredTime::Write(harness.Now().AddDays(2).AddHours(3));
        model().SavePaypalData();
        Restart();
        SetCulture(written);
        BoardHost& again = MakeHost<BoardHost>();
        again.countdown.CashOutCD();
        EXPECT_EQ(Label(), "51:00:00");
        Restart();
    }
}

}  // namespace
