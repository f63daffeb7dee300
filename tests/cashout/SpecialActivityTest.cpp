#include "cashout/SpecoialLayer.h"

#include <gtest/gtest.h>

#include "cashout/CashOutLayer.h"
#include "cashout/OrderRecordLayer.h"
#include "model/LanguageManager.h"
#include "tests/cashout/CashoutScene.h"

namespace {

using quintile::test::BoardHost;
using quintile::test::CashoutScene;

class SpecialActivityTest : public CashoutScene {};

TEST_F(SpecialActivityTest, FromTheFirstOpeningToAPaidOrderAcrossARestartAndALanguageChange) {
    BoardHost* board = &MakeHost<BoardHost>();
    harness.Step();
    board->countdown.StartActivity();
    board->countdown.CashOutCD();
    harness.Advance(0.6f);
    EXPECT_TRUE(Shown("Status_1"));
    EXPECT_FALSE(Shown("Status_2"));
    EXPECT_FALSE(Shown("Account_Hint"));
    EXPECT_EQ(TextOf("PP_Num_1"), "<color=black>$1000.00</color>");
    EXPECT_TRUE(TextOf("CD").starts_with("23h 59m 5")) << TextOf("CD");

    harness.Click("Btn_1");
    EXPECT_TRUE(Shown("Status_2"));
    EXPECT_EQ(TextOf("PP_Num_2"), "<color=black>$1000</color>");
    harness.Type("Email", "a@bcd.com");
    EXPECT_TRUE(Shown("IncorrectHint_1"));
    harness.Click("Confirm_Btn");
    EXPECT_TRUE(Toasted("Input error,please re-enter!"));
    EXPECT_EQ(model().specialData.step, 1);
    harness.Type("Email", "ab@cd.com");
    harness.Type("Confirm", "ab@cd.com");
    harness.Click("Confirm_Btn");
    EXPECT_EQ(model().specialData.step, 2);
    EXPECT_TRUE(model().specialData.isConfirm);
    EXPECT_EQ(data().ppAccount, "ab@cd.com");
    EXPECT_TRUE(Shown("Status_1"));
    EXPECT_EQ(TextOf("Account"), "ab@cd.com");
    harness.Click("Close_Btn");
    harness.Advance(0.5f);
    EXPECT_EQ(OpenCount("SpecoialLayer"), 0);

    // The balance reaches 1000: the countdown ends the activity and shows its progress page.
    data().ppMoney = 1000.0f;
    harness.Advance(1.1f);
    EXPECT_EQ(model().specialData.step, 3);
    harness.Advance(0.6f);
    EXPECT_TRUE(Shown("Status_3"));
    EXPECT_EQ(TextOf("BarHint_1"), "$1000.00/$1000.00");
    EXPECT_EQ(TextOf("BarHint_2"), "0/40");
    harness.Click("Withdraw_Btn");
    EXPECT_TRUE(Toasted("Please complete the task first"));
    EXPECT_EQ(OpenCount("CashOutLayer"), 0);

    data().videoCount = 40;
    harness.Click("Withdraw_Btn");
    EXPECT_EQ(OpenCount("CashOutLayer"), 1);
    harness.Advance(0.6f);
    EXPECT_EQ(TextOf("PP_Num"), "<color=black>$1000.00</color>");
    harness.Click("CashOutConfirm_Btn");
    harness.Step();
    EXPECT_EQ(OpenCount("CashOutLayer"), 0);
    EXPECT_EQ(OpenCount("SpecoialLayer"), 0);
    EXPECT_EQ(OpenCount("SuccessfulRedeem"), 1);
    EXPECT_FLOAT_EQ(data().ppMoney, 0.0f);
    EXPECT_EQ(model().specialData.step, 5);
    EXPECT_LT(Read(model().specialData.endTime), harness.Now());
    EXPECT_EQ(special().status, "UR");
    EXPECT_EQ(model().orderList, std::vector<std::string>{"Specoial"});
    EXPECT_EQ(Saved<SpecialEventData>("SpecialData").step, 5);
    EXPECT_EQ(TextOf("CO_CD").substr(0, 3), "23:") << "the countdown follows the order now";

    // Restart under another language entry: the stored times still read.
    Restart();
    SetCulture(15);
    SetLanguage(15);
    board = &MakeHost<BoardHost>();
    board->countdown.CashOutCD();
    EXPECT_EQ(TextOf("CO_CD").substr(0, 3), "23:");
    harness.AdvanceClock(engine::TimeSpan::FromDays(1));
    harness.Advance(1.1f);
    EXPECT_EQ(special().status, "IP");
    EXPECT_EQ(model().OrderDic().At("Specoial").status, LanguageManager::GetInstance().Line(60));
    harness.Advance(1.0f);
    EXPECT_EQ(TextOf("CO_CD").substr(0, 3), "95:") << "the next refresh counts to the new stage's end";
    EXPECT_FLOAT_EQ(data().ppMoney, 0.0f) << "debited once";

    GameManager::GetInstance().ShowGameObject("OrderRecordLayer");
    harness.Advance(0.6f);
    EXPECT_TRUE(Shown("Row_0"));
    EXPECT_FALSE(Shown("Row_1"));
    EXPECT_EQ(TextOf("Amount"), "SR3700");
    EXPECT_EQ(TextOf("Status"), LanguageManager::GetInstance().Line(60));
}

TEST_F(SpecialActivityTest, ACashOutWithoutAnAccountOpensTheFormAndDebitsNothing) {
    model().specialData.step = 3;
    model().specialData.endTime = StoredTime::Write(harness.Now().AddHours(-1));
    data().ppMoney = 1000.0f;
    data().videoCount = 40;
    GameManager::GetInstance().ShowGameObject("CashOutLayer");
    harness.Advance(0.6f);
    harness.Click("CashOutConfirm_Btn");
    harness.Advance(0.6f);
    EXPECT_EQ(OpenCount("AccountLayer"), 1);
    EXPECT_FLOAT_EQ(data().ppMoney, 1000.0f);
    EXPECT_EQ(model().specialData.step, 3);
    EXPECT_TRUE(model().specialData.isConfirm);
    harness.Type("Email", "ab@cd.com");
    harness.Type("Confirm", "ab@cd.com");
    harness.Click("Confirm_Btn");
    harness.Advance(0.5f);
    EXPECT_EQ(TextOf("Account"), "ab@cd.com");
    harness.Click("CashOutConfirm_Btn");
    EXPECT_FLOAT_EQ(data().ppMoney, 0.0f);
    EXPECT_EQ(model().specialData.step, 5);
}

TEST_F(SpecialActivityTest, OnlyTheFirstOpeningTracksTheStayAndItsDestructionSetsTheFlags) {
    using Event = quintile::test::RecordingAnalytics::Event;
    model().specialData.endTime = StoredTime::Write(harness.Now().AddDays(1));
    const auto stays = [this] {
        std::vector<Event> sent;
        for (const Event& event : analytics.Take()) {
            if (event.first == "Activity1") sent.push_back(event);
        }
        return sent;
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        GameManager::GetInstance().ShowGameObject("SpecoialLayer");
        harness.Advance(4.0f);
        harness.Click("Close_Btn");
        harness.Advance(0.5f);
        const std::vector<Event> expected =
            opening == 0 ? std::vector<Event>{{"Activity1", "Stay_0.5s_US"}} : std::vector<Event>{};
        EXPECT_EQ(stays(), expected);
        const UMEvent saved = Saved<UMEvent>("UMEvent");
        EXPECT_TRUE(saved.stay30s && saved.activity1First && saved.activity1Confirm && saved.activity2Stay);
    }
}

}  // namespace
