/*
 * Checks two chests, one that rests after each opening and one that rests after ten, together with
 * the odds of the gift kind. A press is followed through the label on screen, the record in the
 * model and the record in storage. Gifts are removed unclaimed between presses, and waiting is
 * done by moving the harness clock, with a restart in between where the rest has to survive on
 * stored data.
 */
#include "rewards/SpecialAwards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Random.h"
#include "model/StoredTime.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;

class SpecialAwardsTest : public RewardScene {
protected:
    SpecialAwardsData& record() { return GameModel::GetInstance().awardsData; }
    static SpecialAwardsData Saved() {
        return JsonMgr::GetInstance().LoadData<SpecialAwardsData>("AwardsData", Mapper);
    }
    void OpenChests() {
        GameManager::GetInstance().ShowGameObject("SpecialAwards");
        harness.Advance(0.6f);
    }
    /// Takes the chest's gift away again, unclaimed.
    void DropGift() {
        // DestroyImmediate takes the gift out of the scene at once, so the next Find cannot return
        // the same object and the loop ends.
        while (engine::GameObject* gift = Find("PopUpGift")) {
            engine::Object::DestroyImmediate(gift);
        }
        harness.Step();
    }
    static constexpr const char* freeReady = "<color=#FDE852>Free Chest</color>\nTap to open!";
};

TEST_F(SpecialAwardsTest, ChestsHandOutPayPalGiftsSixtyNineTimesInAHundred) {
    // The fixed seed makes the draws repeatable. For 20000 draws the standard error is about
    // sqrt(0.69 * 0.31 / 20000) = 0.0033, so the tolerance of 0.01 is about three of them.
    engine::Random::InitState(3);
    int paypal = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) paypal += SpecialAwards::DrawKind() == "Paypal" ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(paypal) / draws, 0.69, 0.01);
}

TEST_F(SpecialAwardsTest, FreeChestRestsTenMinutesAcrossARestart) {
    OpenChests();
    EXPECT_EQ(TextOf("Free_Text"), freeReady);
    harness.Click("Free_Btn");
    ASSERT_EQ(OpenCount("PopUpGift"), 1);
    EXPECT_EQ(GameManager::GetInstance().giftSource, "Gift");
    // The expected time also goes through Write and Read, so both sides carry the precision of the
    // stored text.
    EXPECT_EQ(StoredTime::Read(Saved().freeTime), StoredTime::Read(StoredTime::Write(harness.Now().AddMinutes(10))));
    DropGift();
    harness.Advance(1.0f);
    EXPECT_TRUE(ShowsCountdown(TextOf("Free_Text"), "<color=#FDE852>Free Chest</color>\n",
                               StoredTime::Read(record().freeTime) - harness.Now()))
        << TextOf("Free_Text");
    harness.Click("Free_Btn");
    EXPECT_THAT(Toasts(), ElementsAre("Time is not up,please wait"));
    EXPECT_EQ(OpenCount("PopUpGift"), 0) << "a resting chest gives nothing";

    Restart();
    harness.AdvanceClock(engine::TimeSpan::FromMinutes(10));
    OpenChests();
    EXPECT_EQ(TextOf("Free_Text"), freeReady);
    EXPECT_EQ(Saved().freeTime, "") << "the ended rest is cleared on disk";
}

TEST_F(SpecialAwardsTest, VideoChestOpensTenTimesThenRestsAnHourAndIsReadyAtOnceWhenTheRestEnds) {
    OpenChests();
    EXPECT_EQ(TextOf("Video_Text"), "<color=#81D04B>Video Chest</color>\n10/10");
    for (int opening = 1; opening <= 10; ++opening) {
        harness.Click("Video_Btn");
        DropGift();
        if (opening < 10) {
            EXPECT_EQ(TextOf("Video_Text"),
                      "<color=#81D04B>Video Chest</color>\n" + std::to_string(10 - opening) + "/10");
        }
    }
    harness.Step();
    EXPECT_TRUE(
        ShowsCountdown(TextOf("Video_Text"), "<color=#81D04B>Video Chest</color>\n", engine::TimeSpan::FromHours(1)))
        << TextOf("Video_Text");
    EXPECT_EQ(Saved().videoNum, 0);
    // 59 * 60 + 59 = 3599 seconds, so the one-second advance that follows carries the open screen
    // over the end of the hour.
    harness.AdvanceClock(engine::TimeSpan::FromSeconds(59 * 60 + 59));
    harness.Advance(1.0f);
    EXPECT_EQ(TextOf("Video_Text"), "<color=#81D04B>Video Chest</color>\n10/10") << "no negative times";
    EXPECT_EQ(Saved().videoNum, 10);
    EXPECT_EQ(Saved().videoTime, "");
    harness.Click("Video_Btn");
    EXPECT_EQ(OpenCount("PopUpGift"), 1);
}

}  // namespace
