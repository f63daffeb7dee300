#include "cashout/AccountLayer.h"

#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "model/LanguageManager.h"
#include "tests/cashout/CashoutScene.h"

namespace {

using quintile::test::CashoutScene;

class AccountLayerTest : public CashoutScene {
protected:
    void Open(const std::string& kind, int amount) {
        GameManager::GetInstance().ShowGameObject<AccountLayer>(
            "AccountLayer", [kind, amount](AccountLayer& form) { form.Init(kind, amount); });
        harness.Advance(0.6f);
    }
    std::string& Stored(const std::string& kind) { return kind == "Paypal" ? data().ppAccount : data().amzAccount; }
};

TEST_F(AccountLayerTest, EachAccountGetsItsHintAndOnlyAGoodRepeatedOneIsStored) {
    struct Case {
        const char* what;
        int entry;
        std::string account;
        std::string repeated;
        bool formatHint;
        bool mismatchHint;
    };
    const std::string longAccount = std::string(200, 'x') + "@mail.com";
    const Case cases[] = {
        {"good", 0, "ab@cd.com", "ab@cd.com", false, false},
        {"at sign at index 1", 0, "a@bcd.com", "a@bcd.com", true, false},
        {"at sign among the last three", 0, "abcde.@gh", "abcde.@gh", true, false},
        {"no full stop", 0, "abcd@efgh", "abcd@efgh", true, false},
        {"empty", 0, "", "", true, false},
        {"repetition differs", 0, "ab@cd.com", "ab@cd.co", false, true},
        {"spaces around the signs", 0, "  @  .   ", "  @  .   ", false, false},
        {"very long", 0, longAccount, longAccount, false, false},
        {"non-ASCII, eight characters", 0, "用户@例子.中国", "用户@例子.中国", false, false},
        {"non-ASCII, eight characters", 1, "用户@例子.中国", "用户@例子.中国", true, false},
        {"nine characters", 1, "123456789", "123456789", false, false},
        {"eight characters", 1, "12345678", "12345678", true, false},
        {"repetition differs", 1, "123456789", "123456780", false, true},
    };
    int announced = 0;
    const auto count = engine::Delegate<>::Lambda([&announced] { ++announced; });
    EventCenter::GetInstance().AddEventListener(ACCOUNT_CHANGE, count);
    for (const char* kind : {"Paypal", "Amazon"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + ", entry " + std::to_string(c.entry) + ": " + c.what);
            SetLanguage(c.entry);
            Stored(kind) = "before";
            const int announcedBefore = announced;
            Open(kind, 300);
            EXPECT_FALSE(Shown("IncorrectHint_1"));
            harness.Type("Email", c.account);
            harness.Type("Confirm", c.repeated);
            EXPECT_EQ(Shown("IncorrectHint_1"), c.formatHint);
            EXPECT_EQ(Shown("IncorrectHint_2"), c.mismatchHint);
            harness.Click("Confirm_Btn");
            const bool accepted = !c.formatHint && !c.mismatchHint;
            EXPECT_EQ(Stored(kind), accepted ? c.repeated : "before");
            EXPECT_EQ(announced - announcedBefore, accepted ? 1 : 0);
            EXPECT_EQ(Toasted(LanguageManager::GetInstance().Text("Input error,please re-enter!", 56)), !accepted);
            ClearScreens();
        }
    }
    EventCenter::GetInstance().RemoveEventListener(ACCOUNT_CHANGE, count);
}

TEST_F(AccountLayerTest, ARepetitionTypedFirstStaysRefusedUntilItIsEditedAgain) {
    Open("Paypal", 300);
    harness.Type("Confirm", "ab@cd.com");
    harness.Type("Email", "ab@cd.com");
    EXPECT_TRUE(Shown("IncorrectHint_2"));
    harness.Click("Confirm_Btn");
    EXPECT_TRUE(data().ppAccount.empty());
    harness.Type("Confirm", "ab@cd.com");
    EXPECT_FALSE(Shown("IncorrectHint_2"));
    harness.Click("Confirm_Btn");
    EXPECT_EQ(data().ppAccount, "ab@cd.com");
    EXPECT_EQ(Saved<GameDataInfo>("GameData").ppAccount, "ab@cd.com");
}

TEST_F(AccountLayerTest, TheAmountShowsInTheKindsForm) {
    SetLanguage(1);
    Open("Amazon", 1000);
    EXPECT_EQ(TextOf("Amz_Num"), "Rp1.4E+07");
    EXPECT_FALSE(Shown("PP_Icon"));
    ClearScreens();
    SetLanguage(0);
    Open("Paypal", 500);
    EXPECT_EQ(TextOf("PP_Num"), "<color=black>$500.00</color>");
    EXPECT_FALSE(Shown("Amz_Icon"));
}

}  // namespace
