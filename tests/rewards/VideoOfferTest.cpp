/*
 * Runs the screens that pay out after a video through the same steps, using tables of screen,
 * button and opening time. One test has no video ready and expects a toast and unchanged data. The
 * other claims once, then repeats the video's closing signal with the screen open and again after
 * it is gone, and expects no second payment. Both clear the layer after each row, so a screen left
 * from one row cannot affect the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "rewards/GameTask.h"
#include "rewards/PopUpGift.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;

// Adds nothing to RewardScene; the separate type gives these tests a suite name of their own.
class VideoOfferTest : public RewardScene {};

TEST_F(VideoOfferTest, AVideoThatIsNotReadyShowsTheLoadingToastAndPaysNothing) {
    if (OfflineBridge()) GTEST_SKIP() << "the offline bridge always has a video";
    plugin.hasAds = false;
    struct Case {
        const char* screen;
        const char* button;
        float openSeconds;
        const char* toast;
    };
    const Case cases[] = {
        {"DailyLayer", "Get_Btn", 0.6f, "Video is loading,Please wait"},
        {"AddSpinNumLayer", "Get_Btn", 0.6f, "Video is loading,Please wait"},
        {"GiftBox", "Button_1", 3.6f, "video is loading,Please wait"},
        {"QuestLayer", "Btn", 0.6f, "video is loading,Please wait"},
    };
    GameModel::GetInstance().TaskDic().At("0").target = 0;  // one ready task to claim
    GameModel::GetInstance().spinInfo.spinNum = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // A full copy of the data, so a change to any field that the comparison covers shows up,
        // not just a change to one balance.
        const GameDataInfo before = data();
        GameManager::GetInstance().ShowGameObject(c.screen);
        harness.Advance(c.openSeconds);
        harness.Click(c.button);
        EXPECT_THAT(Toasts(), ElementsAre(c.toast));
        harness.Advance(3.0f);
        EXPECT_EQ(data(), before);
        EXPECT_EQ(GameModel::GetInstance().spinInfo.spinNum, 0);
        EXPECT_FALSE(GameModel::GetInstance().TaskDic().At("0").isComplete);
        EXPECT_EQ(OpenCount("GetAnimation"), 0);
        // DailyLayer and AddSpinNumLayer both have a button named Get_Btn, so a screen left open
        // could take the click meant for the next one.
        for (const auto& child : layer->Children()) engine::Object::Destroy(child.get());
        harness.Step();
    }
}

TEST_F(VideoOfferTest, AReplayedVideoCloseClaimsNothingMoreWhileItsScreenIsOpenOrAfter) {
    GameManager& game = GameManager::GetInstance();
    game.removeAds = true;
    game.switchState = 0;  // every gift-box card is gold
    GameModel& model = GameModel::GetInstance();
    model.TaskDic().At("0").target = 0;  // one ready task to claim
    struct Case {
        const char* screen;
        std::function<void()> open;
        float openSeconds;
        const char* button;
        // Reads the one number that this screen's claim changes, as a double so that gold, money
        // and spins fit the same check.
        std::function<double()> measure;
        /// What the player does between the claim and the replays; the replays must leave it alone.
        std::function<void()> afterClaim;
    };
    const auto openNamed = [&game](const char* name) { return [&game, name] { game.ShowGameObject(name); }; };
    const auto gold = [this] { return static_cast<double>(data().gold); };
    // In the AddSpinNumLayer row the claim changes the spins from 0, and afterClaim then sets them
    // to 3. A replay that filled the wheel again would now be visible, which it would not be on a
    // wheel already full.
    const Case cases[] = {
        {"DailyLayer", openNamed("DailyLayer"), 0.6f, "Get_Btn", [this] { return double{data().ppMoney}; }, {}},
        {"QuestLayer", openNamed("QuestLayer"), 0.6f, "Btn", gold, {}},
        {"AddSpinNumLayer", openNamed("AddSpinNumLayer"), 0.6f, "Get_Btn",
         [&model] { return static_cast<double>(model.spinInfo.spinNum); }, [&model] { model.spinInfo.spinNum = 3; }},
        {"PopUpGift",
         [&game] { game.ShowGameObject<PopUpGift>("PopUpGift", [](PopUpGift& gift) { gift.Init("Gold", 3000); }); },
         1.0f,
         "Get_Btn",
         gold,
         {}},
        {"GiftBox", openNamed("GiftBox"), 3.6f, "Button_1", gold, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        model.spinInfo.spinNum = 0;
        c.open();
        harness.Advance(c.openSeconds);
        const double before = c.measure();
        harness.Click(c.button);
        harness.Advance(4.0f);
        // Without a first payment the two replay checks below would pass for a screen that never
        // pays, so the test stops here.
        ASSERT_NE(c.measure(), before) << "the claim pays";
        if (c.afterClaim) c.afterClaim();
        const double claimed = c.measure();
        ReplayVideoClose();
        harness.Advance(4.0f);
        EXPECT_EQ(c.measure(), claimed) << "a replay while the screen is open";
        for (const auto& child : layer->Children()) engine::Object::Destroy(child.get());
        harness.Step();
        ReplayVideoClose();
        harness.Advance(4.0f);
        EXPECT_EQ(c.measure(), claimed) << "a replay after the screen is gone";
    }
}

}  // namespace
