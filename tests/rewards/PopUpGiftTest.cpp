/*
 * Checks the gift pop-up from the amount it draws to the money on disk. One test samples the draw
 * table at its bounds; the others open a gift, click its buttons and compare balances, claim
 * counters, logged events and open screens. Together they pin when a gift is free, when it needs a
 * video, and what closing it reports.
 */
#include "rewards/PopUpGift.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "engine/runtime/Random.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;
using testing::IsEmpty;

class PopUpGiftTest : public RewardScene {
protected:
    PopUpGiftTest() { GameManager::GetInstance().switchState = 1; }

    void Open(const std::string& kind, float amount, const std::string& source) {
        // The source has to be set before the pop-up opens, since the event sent on opening
        // already carries it.
        GameManager::GetInstance().giftSource = source;
        GameManager::GetInstance().ShowGameObject<PopUpGift>("PopUpGift",
                                                             [&](PopUpGift& gift) { gift.Init(kind, amount); });
        // One second is long enough for the close button to have appeared.
        harness.Advance(1.0f);
    }
    // Returns the cash gift events since the last call and then clears all recorded plugin calls,
    // so each check sees new ones only. Calling it without using the result throws earlier events
    // away.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const std::string& call : plugin.Sent()) {
            if (call.starts_with("logEventStatus(PayPal_") || call.starts_with("logEventStatus(Amazon_")) {
                events.push_back(call);
            }
        }
        plugin.Clear();
        return events;
    }
};

TEST_F(PopUpGiftTest, ACashBoundOpensTheNextRowAPieceBoundClosesItsOwnAndBothEndsAreDrawn) {
    struct Case {
        const char* rule;
        const char* kind;
        float balance;
        float low, high;
    };
    const Case cases[] = {
        {"just below a cash bound", "Paypal", 149.99f, 150, 151},
        {"a cash bound opens the next row", "Paypal", 150, 100, 101},
        {"the same for Amazon, below", "Amazon", 99.99f, 100, 101},
        {"the same for Amazon, at", "Amazon", 100, 80, 81},
        {"the last cash row starts at its bound", "Paypal", 1500, 30, 35},
        {"and has no end", "Paypal", 1.0e6f, 30, 35},
        {"a piece bound closes its own row", "iphone", 100, 10, 14},
        {"just above it", "iphone", 100.5f, 5, 9},
        {"the last whole-piece row", "iphone", 290, 1, 4},
        {"fractions of a piece beyond it", "iphone", 290.5f, 0.01f, 0.02f},
    };
    // A fixed seed gives the same draws on each run, so the checks near the ends of a range cannot
    // fail by chance now and then.
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        // Both start far outside the possible amounts, so the first draw replaces them.
        float low = 1e9f, high = -1e9f;
        bool whole = true;
        for (int i = 0; i < 2000; ++i) {
            const float drawn = PopUpGift::DrawAmount(c.kind, c.balance);
            low = std::min(low, drawn);
            high = std::max(high, drawn);
            whole = whole && drawn == std::trunc(drawn);
        }
        SCOPED_TRACE(c.rule);
        EXPECT_GE(low, c.low);
        EXPECT_LE(high, c.high);
        const float span = c.high - c.low;
        // The draws must come close to both ends as well as stay inside them. For 150 to 151 the
        // lowest has to fall below 150.0201 and the highest above 150.9799. For whole pieces from
        // 10 to 14 this forces an exact 10 and an exact 14.
        EXPECT_LT(low - c.low, span * 0.02f + 1e-4f);
        EXPECT_GT(high - c.high, -span * 0.02f - 1e-4f);
        if (std::string(c.kind) == "iphone") {
            // Up to a balance of 290 all draws are whole; above it at least one must have a
            // fraction.
            EXPECT_EQ(whole, c.balance <= 290.0f);
        }
    }
}

TEST_F(PopUpGiftTest, FirstCashGiftIsFreeAndPaysThroughTheFlyEffectOnce) {
    data().ppMoney = 10.0f;
    Open("Paypal", 0.0f, "Spin");
    EXPECT_THAT(Events(), ElementsAre("logEventStatus(PayPal_Spin, Show_US)"));
    const std::string shown = TextOf("Num");
    harness.Click("Get_Btn");
    // The second click lands on a gift that has been claimed already and must add nothing.
    harness.Click("Get_Btn");
    // Read before any waiting: the balance grows with the click, and the fly effect only follows
    // it.
    const float paid = data().ppMoney - 10.0f;
    EXPECT_GE(paid, 150.0f);
    EXPECT_LE(paid, 151.0f);
    EXPECT_EQ(shown, LanguageManager::GetInstance().MoneyText(paid));
    EXPECT_EQ(data().ppGiftNum, 1);
    EXPECT_EQ(SavedGameData().ppGiftNum, 1) << "the free claim is counted on disk at once";
    EXPECT_THAT(Events(),
                ElementsAre("logEventStatus(PayPal_Spin, Get_US)", "logEventStatus(PayPal_Spin, GetSuccessful_US)"));
    harness.Advance(4.0f);
    EXPECT_EQ(OpenCount("PopUpGift"), 0);
    EXPECT_EQ(OpenCount("GetAnimation"), 0);
    EXPECT_FLOAT_EQ(SavedGameData().ppMoney, 10.0f + paid) << "paid once";
    EXPECT_EQ(GameManager::GetInstance().giftSource, "");
    EXPECT_EQ(TextOf("Paypal_Num"), LanguageManager::GetInstance().MoneyText(10.0f + paid));
}

TEST_F(PopUpGiftTest, LaterCashAndEveryGoldGiftNeedAVideoAndAdFreeModePaysAtOnce) {
    // A count of one means the free claim is used up, so the next cash gift asks for a video.
    data().ppGiftNum = 1;
    data().amzGiftNum = 1;
    GameManager::GetInstance().removeAds = true;
    struct Case {
        const char* kind;
        float amount;
    };
    for (const Case c : {Case{"Paypal", 0.0f}, Case{"Amazon", 0.0f}, Case{"Gold", 3000.0f}}) {
        SCOPED_TRACE(c.kind);
        // Balances carry over from one case to the next, so each is measured against its own
        // starting record.
        const GameDataInfo before = data();
        Open(c.kind, c.amount, "Gift");
        harness.Click("Get_Btn");
        harness.Advance(4.0f);
        EXPECT_EQ(data().videoCount, before.videoCount + 1) << "a video was watched";
        EXPECT_EQ(SavedGameData(), data());
        if (std::string(c.kind) == "Gold") {
            EXPECT_EQ(data().gold, before.gold + 3000);
        }
        if (std::string(c.kind) == "Amazon") {
            EXPECT_GE(data().amzMoney, before.amzMoney + 100.0f);
        }
        EXPECT_EQ(OpenCount("PopUpGift"), 0);
    }
}

TEST_F(PopUpGiftTest, NoVideoShowsTheToastPaysNothingAndCloseReportsTheTry) {
    // Without a plugin that can run out of videos, the flag set below would have no effect.
    if (OfflineBridge()) GTEST_SKIP() << "the offline bridge always has a video";
    plugin.hasAds = false;
    data().ppGiftNum = 1;
    Open("Paypal", 0.0f, "Combo");
    // Discards the event sent on opening, so that the list below starts with the click.
    Events();
    harness.Click("Get_Btn");
    EXPECT_THAT(Toasts(), ElementsAre("video is loading,Please wait"));
    harness.Click("Close_Btn");
    // Closing after a failed try reports Get_Close, where closing an untouched gift reports Close.
    EXPECT_THAT(Events(), ElementsAre("logEventStatus(PayPal_Combo, Get_US)", "logEventStatus(PayPal_Combo, NoADs_US)",
                                      "logEventStatus(PayPal_Combo, Get_Close_US)"));
    harness.Advance(1.0f);
    EXPECT_FLOAT_EQ(data().ppMoney, 0.0f);
    EXPECT_EQ(OpenCount("GetAnimation"), 0);
    EXPECT_EQ(GameManager::GetInstance().giftSource, "");
}

TEST_F(PopUpGiftTest, CloseIsHiddenForItsFirstMomentAndClosingSendsClose) {
    // Opened by hand because Open waits a full second, which would pass the moment when the close
    // button is still hidden. Here it is absent at 0.7 seconds and clickable at 0.85.
    GameManager::GetInstance().giftSource = "Chip";
    GameManager::GetInstance().ShowGameObject<PopUpGift>("PopUpGift", [](PopUpGift& gift) { gift.Init("Amazon", 0); });
    harness.Advance(0.7f);
    EXPECT_EQ(Find("Close_Btn"), nullptr);
    harness.Advance(0.15f);
    harness.Click("Close_Btn");
    harness.Advance(0.5f);
    EXPECT_THAT(Events(), ElementsAre("logEventStatus(Amazon_Chip, Show_US)", "logEventStatus(Amazon_Chip, Close_US)"));
    EXPECT_EQ(OpenCount("PopUpGift"), 0);
    // Closing without a claim leaves the free gift unspent.
    EXPECT_EQ(data().amzGiftNum, 0);
}

TEST_F(PopUpGiftTest, PhonePiecesAreFreeIgnoreTheAmountSaveAtOnceAndCloseTheGiftBox) {
    int closeBox = 0;
    EventCenter::GetInstance().AddEventListener(CLOSE_GIFTBOX, engine::Delegate<>::Lambda([&closeBox] { ++closeBox; }));
    // Above 290 a gift is worth 0.01 to 0.02 of a piece, so the 50 passed in below must not show
    // up in the text or the balance.
    data().puzzleNum = 295.0f;
    Open("iphone", 50.0f, "");
    EXPECT_EQ(TextOf("Num").substr(0, 3), "0.0");
    harness.Click("Get_Btn");
    // No time passes between the click and this read, so the save has to happen within the click.
    EXPECT_GT(SavedGameData().puzzleNum, 295.0f);
    EXPECT_LE(SavedGameData().puzzleNum, 295.03f);
    harness.Advance(0.5f);
    EXPECT_EQ(OpenCount("PopUpGift"), 0);
    EXPECT_EQ(OpenCount("GetAnimation"), 0) << "pieces do not fly";
    EXPECT_EQ(closeBox, 1);
    EXPECT_THAT(Events(), IsEmpty());
}

}  // namespace
