#include "cashout/RedeemLayer.h"

#include <gtest/gtest.h>

#include "model/LanguageManager.h"
#include "tests/cashout/CashoutScene.h"

namespace {

using quintile::test::CashoutScene;

class RedeemLayerTest : public CashoutScene {
protected:
    void Open(const std::string& kind) {
        GameManager::GetInstance().ShowGameObject<RedeemLayer>("RedeemLayer",
                                                               [kind](RedeemLayer& panel) { panel.Init(kind); });
        harness.Advance(0.6f);
    }
    /// Taps a tier and lets the status pop-up grow.
    void Tap(const std::string& key) {
        harness.Click(key);
        harness.Advance(0.6f);
    }
    void CloseStatus() {
        harness.Click("OK_Btn");
        harness.Advance(0.5f);
    }
    RedeemItemInfo& Tier(const std::string& key) {
        return key.starts_with("PP") ? model().PaypalDic().At(key) : model().AmzDic().At(key);
    }
};

TEST_F(RedeemLayerTest, ARedemptionDebitsOnceRecordsTheOrderAndWalksItsStagesOverTime) {
    data().amzMoney = 350.5f;
    data().videoCount = 50;
    data().amzAccount = "player@mail.com";
    Open("Amazon");
    EXPECT_FALSE(Shown("PaypalBlock"));
    EXPECT_FALSE(Shown("Acitivity_Btn"));
    EXPECT_EQ(TextOf("Account"), "player@mail.com");
    harness.Click("AmzBtn_1");
    EXPECT_TRUE(Shown("Status_Confirm"));
    EXPECT_EQ(TextOf("AmzIcon_Num_2"), "$300.00");
    EXPECT_EQ(TextOf("BarHint_1"), "$350/$300");
    EXPECT_TRUE(Control<engine::Button>("Confirm_Btn").interactable);

    harness.Click("Confirm_Btn");
    harness.Advance(0.6f);
    EXPECT_FLOAT_EQ(data().amzMoney, 50.5f);
    EXPECT_FLOAT_EQ(Saved<GameDataInfo>("GameData").amzMoney, 50.5f);
    using Ladder = engine::OrderedDictionary<std::string, RedeemItemInfo>;
    EXPECT_EQ(Saved<Ladder>("AmzData").At("AmzBtn_1").status, "UR");
    EXPECT_EQ(model().orderList, std::vector<std::string>{"AmzBtn_1"});
    EXPECT_EQ(model().OrderDic().At("AmzBtn_1"), OrderInfo(Tier("AmzBtn_1").startTime, "Amazon", 300, "Under Review"));
    EXPECT_EQ(OpenCount("SuccessfulRedeem"), 1);
    EXPECT_TRUE(Shown("Status_List"));
    EXPECT_TRUE(Shown("Amz_Tag_1"));
    EXPECT_FALSE(Shown("Amz_Tag_2"));
    EXPECT_EQ(TextOf("Amz_Num"), "$300.00");
    EXPECT_EQ(TextOf("Hint_UR"),
              "The order is under review\nReview completed with in <color=#F4D01F>23h59m59s</color>");
    CloseStatus();

    // A redeemed tier only shows its order, whatever the balance.
    data().amzMoney = 5000.0f;
    Tap("AmzBtn_1");
    EXPECT_FLOAT_EQ(data().amzMoney, 5000.0f);
    EXPECT_EQ(OpenCount("SuccessfulRedeem"), 1);
    CloseStatus();

    harness.AdvanceClock(engine::TimeSpan::FromSeconds(24 * 3600 + 1));
    Tap("AmzBtn_1");
    EXPECT_EQ(Tier("AmzBtn_1").status, "IP");
    EXPECT_EQ(TextOf("Hint_IP"), "Payment in progress\nDelivery completed with in <color=#F4D01F>96h00m00s</color>");
    EXPECT_EQ(model().OrderDic().At("AmzBtn_1").status, "In Progress");
    CloseStatus();

    data().videoCount += 3;
    Tap("AmzBtn_1");
    EXPECT_TRUE(TextOf("Hint_IP").find(">94h29m") != std::string::npos) << TextOf("Hint_IP");
    CloseStatus();
    Tap("AmzBtn_1");
    EXPECT_EQ(Tier("AmzBtn_1").videoMark, 53) << "videos count once";
    CloseStatus();

    harness.AdvanceClock(engine::TimeSpan::FromDays(5));
    Tap("AmzBtn_1");
    const std::string stage = Tier("AmzBtn_1").status;
    ASSERT_TRUE(stage == "IP_F" || stage == "IP_W") << stage;
    EXPECT_NEAR((Read(Tier("AmzBtn_1").endTime) - harness.Now()).TotalHours(), 7 * 24, 0.01);
    EXPECT_EQ(model().OrderDic().At("AmzBtn_1").status, "In Progress");
    EXPECT_FLOAT_EQ(data().amzMoney, 5000.0f);
    EXPECT_EQ(model().orderList.size(), 1u);
}

TEST_F(RedeemLayerTest, PaypalTiersUnlockOneDayThirtySixAndFortyEightHoursAfterTheFirstOpening) {
    data().ppMoney = 5000.0f;
    data().videoCount = 50;
    data().ppAccount = "player@mail.com";
    harness.Step();
    const engine::DateTime opened = harness.Now();
    Open("Paypal");
    EXPECT_EQ(Read(data().redeemTime), Read(StoredTime::Write(opened.AddDays(2))));
    EXPECT_EQ(TextOf("Btn_Hint_1"), "Redeem in 23h59m59s");
    EXPECT_EQ(TextOf("Btn_Hint_2"), "Redeem in 35h59m59s");
    EXPECT_EQ(TextOf("Btn_Hint_3"), "Redeem in 47h59m59s");
    EXPECT_FALSE(Shown("AmazonBlock"));
    ClearScreens();
    struct Case {
        double hours;
        const char* key;
        bool locked;
    };
    const Case cases[] = {{0, "PPBtn_1", true},     {23.9, "PPBtn_1", true},   {24.01, "PPBtn_1", false},
                          {35.9, "PPBtn_2", true},  {36.01, "PPBtn_2", false}, {47.9, "PPBtn_3", true},
                          {48.01, "PPBtn_3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hours) + " " + c.key);
        harness.SetNow(opened.AddHours(c.hours));
        Open("Paypal");
        harness.Click(c.key);
        EXPECT_EQ(Toasted("Time is not up,please wait"), c.locked);
        EXPECT_EQ(Shown("Status_Confirm"), !c.locked);
        ClearScreens();
    }
    EXPECT_EQ(Read(data().redeemTime), Read(StoredTime::Write(opened.AddDays(2)))) << "written once";
}

TEST_F(RedeemLayerTest, RefusalsChangeNothing) {
    data().amzMoney = 299.99f;
    data().videoCount = 49;
    Open("Amazon");
    harness.Click("AmzBtn_1");
    EXPECT_TRUE(Toasted("No Enough Money"));
    EXPECT_FALSE(Shown("Status_Confirm"));
    ClearScreens();

    data().amzMoney = 300.0f;
    Open("Amazon");
    harness.Click("AmzBtn_1");
    EXPECT_EQ(Control<engine::Image>("Bom_Bar_1").fillAmount, 1.0f);
    Control<engine::Button>("Confirm_Btn").interactable = true;
    harness.Click("Confirm_Btn");
    EXPECT_TRUE(Toasted("Please complete the task first"));

    data().videoCount = 50;
    harness.Click("Confirm_Btn");
    EXPECT_EQ(OpenCount("AccountLayer"), 1) << "no account yet: the form, not an order";
    EXPECT_FLOAT_EQ(data().amzMoney, 300.0f);
    EXPECT_FALSE(Tier("AmzBtn_1").isRedeem);
    EXPECT_TRUE(model().orderList.empty());
}

TEST_F(RedeemLayerTest, AFullOrderBookDropsItsOldestOrder) {
    for (int i = 0; i < 10; ++i) {
        const std::string key = "Old_" + std::to_string(i);
        model().orderList.push_back(key);
        model().OrderDic()[key] = OrderInfo(StoredTime::Write(harness.Now()), "Paypal", 300, "Under Review");
    }
    data().amzMoney = 1000.0f;
    data().videoCount = 50;
    data().amzAccount = "player@mail.com";
    Open("Amazon");
    harness.Click("AmzBtn_3");
    harness.Click("Confirm_Btn");
    ASSERT_EQ(model().orderList.size(), 10u);
    EXPECT_EQ(model().orderList.front(), "Old_1");
    EXPECT_EQ(model().orderList.back(), "AmzBtn_3");
    EXPECT_FALSE(model().OrderDic().TryGet("Old_0"));
    EXPECT_EQ(model().OrderDic().Count(), 10u);
}

TEST_F(RedeemLayerTest, TheBalanceLineAfterARedemptionShowsALargeRatesProductInTheGeneralForm) {
    struct Case {
        int entry;
        const char* opened;
        const char* redeemed;
    };
    // 1500.75 dollars before, 500.75 after the 1000 tier; a rate above 100 multiplies the whole dollars.
    const Case cases[] = {{4, "33000000", "1.1E+07"}, {7, "1275.64", "425.64"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SetLanguage(c.entry);
        data().amzMoney = 1500.75f;
        data().videoCount = 50;
        data().amzAccount = "player@mail.com";
        model().AmzDic().At("AmzBtn_3").isRedeem = false;
        Open("Amazon");
        EXPECT_EQ(TextOf("Top_Hint"),
                  LanguageManager::GetInstance().Line(8) + c.opened + LanguageManager::GetInstance().Line(9));
        harness.Click("AmzBtn_3");
        harness.Click("Confirm_Btn");
        EXPECT_EQ(TextOf("Top_Hint"),
                  LanguageManager::GetInstance().Line(8) + c.redeemed + LanguageManager::GetInstance().Line(9));
        ClearScreens();
    }
}

TEST_F(RedeemLayerTest, TierAmountsFollowTheEntrysMoneyForms) {
    struct Case {
        int entry;
        const char* paypal;
        const char* amazon;
    };
    const Case cases[] = {
        {0, "<color=black>$300</color>", "$300"},
        {1, "Rp4200000", "Rp4200000"},
        {7, "<color=black>€255.00</color>", "€255.00"},
        {13, "<color=black>£4500.00</color>", "<color=black>£4500.00</color>"},
        {21, "<color=black>₺180.00</color>", "₺180.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SetLanguage(c.entry);
        data().redeemTime.clear();
        Open("Paypal");
        EXPECT_EQ(TextOf("PPNum_1"), c.paypal);
        ClearScreens();
        Open("Amazon");
        EXPECT_EQ(TextOf("AmzNum_1"), c.amazon);
        ClearScreens();
    }
}

}  // namespace
