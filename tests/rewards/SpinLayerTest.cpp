/*
 * Follows a spin from the button press through the turning dial to the gift, and the hourly refill
 * that brings spent spins back. The spin count and the refill end time live in one record in the
 * model, which the tests set directly, save, and read back from storage after a restart. What the
 * wheel shows is checked beside that record: the number of active keys and the countdown text.
 * Closing early and refilling by video are covered as the two side paths.
 */
#include "rewards/SpinLayer.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "rewards/PopUpGift.h"
#include "rewards/RewardCommon.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;

class SpinLayerTest : public RewardScene {
protected:
    SpinInfo& spin() { return GameModel::GetInstance().spinInfo; }
    void OpenWheel() {
        GameManager::GetInstance().ShowGameObject("SpinLayer");
        harness.Advance(0.6f);
    }
    int KeysShown() {
        int shown = 0;
        const engine::Transform* keys = Find("Keys")->GetTransform();
        for (int i = 0; i < keys->ChildCount(); ++i) shown += keys->GetChild(i)->GetGameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Formats with the culture of the language manager, the text form in which endTime is held, so
    // it serves both for setting up a record and for comparing one.
    static std::string Stored(engine::DateTime time) { return LanguageManager::GetInstance().culture.Format(time); }
    static SpinInfo SavedSpin() { return JsonMgr::GetInstance().LoadData<SpinInfo>("SpinData", Mapper); }
};

TEST_F(SpinLayerTest, StoppingSectorPicksTheRewardOnAndNextToEveryEdge) {
    const char* kinds[] = {"Amazon", "Gold", "Paypal"};
    OpenWheel();
    engine::Transform* dial = Find("Dial")->GetTransform();
    // Twelve sectors of 30 degrees repeat the three kinds, and an edge belongs to the sector that
    // starts there. Edge 4 is 120 degrees: 4 % 3 = 1 gives Gold, while 119.95 expects (4 + 2) % 3
    // = 0, Amazon. Edge 0 minus 0.05 expects Paypal, the last sector. The angle is read back from
    // the transform, so its rounding is part of the check.
    for (int edge = 0; edge < 12; ++edge) {
        const auto degrees = static_cast<float>(30 * edge);
        SCOPED_TRACE(degrees);
        dial->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        EXPECT_EQ(SpinLayer::RewardAt(dial->LocalEulerAngles().z), kinds[edge % 3]) << "on the edge";
        dial->SetLocalEulerAngles({0.0f, 0.0f, degrees + 0.05f});
        EXPECT_EQ(SpinLayer::RewardAt(dial->LocalEulerAngles().z), kinds[edge % 3]);
        dial->SetLocalEulerAngles({0.0f, 0.0f, degrees - 0.05f});
        EXPECT_EQ(SpinLayer::RewardAt(dial->LocalEulerAngles().z), kinds[(edge + 2) % 3]) << "just before it";
    }
}

TEST_F(SpinLayerTest, SpinsComeBackHourlyWhileTheAppIsClosed) {
    struct Case {
        int spins;
        // Hours since the stored refill time passed; a negative value puts that time in the
        // future.
        double hoursLate;
        int spinsShown;
        double nextRefillInHours;  // negative: full, no refill clock
    };
    // One spin is due at the end time itself and one more for each full hour after it, up to five.
    // In the first row 2.5 hours late gives 1 + 2 = 3 spins, so 1 + 3 = 4. In the second, 3 + 3 =
    // 6 is cut to 5, and a full wheel has no end time.
    const Case cases[] = {
        {1, 2.5, 4, 0.5},
        {3, 2.0, 5, -1},
        {3, -0.25, 3, 0.25},
        {0, 30.0, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spins) + " spins, " + std::to_string(c.hoursLate) + " h late");
        const engine::DateTime now = harness.Now();
        spin().spinNum = c.spins;
        spin().endTime = Stored(now.AddHours(-c.hoursLate));
        GameModel::GetInstance().SaveSpinData();
        Restart();
        OpenWheel();
        harness.Step();
        EXPECT_EQ(spin().spinNum, c.spinsShown);
        EXPECT_EQ(KeysShown(), c.spinsShown);
        EXPECT_EQ(SavedSpin().spinNum, c.hoursLate > 0 ? c.spinsShown : c.spins);
        if (c.nextRefillInHours < 0) {
            EXPECT_EQ(spin().endTime, "");
            EXPECT_EQ(TextOf("Key_Hint"), "");
        } else {
            // The new end time counts on from the old one, not from the opening: 2.5 hours ago
            // plus three hours is half an hour from now.
            EXPECT_EQ(spin().endTime, Stored(now.AddHours(c.nextRefillInHours)));
            EXPECT_TRUE(ShowsCountdown(TextOf("Key_Hint"), "Get spins after ",
                                       engine::TimeSpan::FromHours(c.nextRefillInHours)))
                << TextOf("Key_Hint");
        }
    }
}

TEST_F(SpinLayerTest, ASpinStartsTheRefillClockAndTheNextSpinComesBackAfterAnHourAcrossARestart) {
    OpenWheel();
    harness.Click("Spin_Btn");
    EXPECT_EQ(spin().spinNum, 4);
    EXPECT_EQ(KeysShown(), 4);
    harness.Click("Close_Btn");
    harness.Advance(0.5f);
    EXPECT_EQ(OpenCount("SpinLayer"), 0);
    EXPECT_EQ(OpenCount("PopUpGift"), 0) << "closing while it turns gives no reward";
    EXPECT_EQ(SavedSpin().spinNum, 4) << "the spin is spent";

    Restart();
    harness.AdvanceClock(engine::TimeSpan::FromMinutes(58));
    OpenWheel();
    EXPECT_EQ(KeysShown(), 4);
    // The seconds are left out of the comparison because the frames run so far also use up time.
    // The 22 characters end just after the minutes.
    EXPECT_EQ(TextOf("Key_Hint").substr(0, 22), "Get spins after 00:01:");
    harness.AdvanceClock(engine::TimeSpan::FromMinutes(2));
    harness.Step();
    EXPECT_EQ(KeysShown(), 5);
    EXPECT_EQ(TextOf("Key_Hint"), "");
}

TEST_F(SpinLayerTest, ClosingWhileTheDialTurnsSpendsTheSpinAndGivesNoRewardEvenInItsLastMoment) {
    for (const float beforeStop : {2.0f, 0.25f, 0.1f}) {
        SCOPED_TRACE(beforeStop);
        // Each round spends a spin, so the count is put back to five for the saved value to be 4
        // every time.
        spin().spinNum = 5;
        OpenWheel();
        harness.Click("Spin_Btn");
        // The component's speed is the turning time in milliseconds.
        const float turning = Find("SpinLayer")->GetComponent<SpinLayer>()->speed / 1000.0f;
        harness.Advance(std::max(turning - beforeStop, 0.0f));
        ASSERT_EQ(OpenCount("PopUpGift"), 0);
        harness.Click("Close_Btn");
        // In the 0.25 and 0.1 rounds this second runs past the moment at which the dial would have
        // stopped, so a reward still pending there would show up.
        harness.Advance(1.0f);
        EXPECT_EQ(OpenCount("SpinLayer"), 0);
        EXPECT_EQ(OpenCount("PopUpGift"), 0);
        EXPECT_EQ(SavedSpin().spinNum, 4) << "the spin is spent";
    }
}

TEST_F(SpinLayerTest, TheDialSlowsStopsAndOpensTheGiftOfItsSector) {
    AudioManager::GetInstance();
    OpenWheel();
    harness.Click("Spin_Btn");
    harness.Advance(0.5f);
    harness.Click("Spin_Btn");
    EXPECT_THAT(Toasts(), ElementsAre("Start Spinning!"));
    EXPECT_EQ(spin().spinNum, 4) << "a press while it turns spends nothing";
    harness.Advance(3.5f);
    ASSERT_EQ(OpenCount("PopUpGift"), 1);
    EXPECT_EQ(GameManager::GetInstance().giftSource, "Spin");
    // The test does not choose where the dial stops, so the expected kind is worked out from the
    // angle at which it rests.
    const float angle = Find("Dial")->GetTransform()->LocalEulerAngles().z;
    const std::string kind = SpinLayer::RewardAt(angle);
    EXPECT_EQ(Find("PopUpGift")->GetComponent<PopUpGift>()->type, kind);
}

TEST_F(SpinLayerTest, WithNoSpinsTheRefillVideoFillsAllFiveAtOnce) {
    GameManager::GetInstance().removeAds = true;
    spin().spinNum = 0;
    // The hourly refill is still 20 minutes away, so it cannot be what fills the keys below.
    spin().endTime = Stored(harness.Now().AddMinutes(20));
    OpenWheel();
    EXPECT_EQ(KeysShown(), 0);
    harness.Click("Spin_Btn");
    harness.Advance(0.6f);
    ASSERT_EQ(OpenCount("AddSpinNumLayer"), 1);
    harness.Click("Get_Btn");
    harness.Step();
    EXPECT_EQ(KeysShown(), 5);
    EXPECT_EQ(TextOf("Key_Hint"), "");
    harness.Advance(0.5f);
    EXPECT_EQ(OpenCount("AddSpinNumLayer"), 0);
}

}  // namespace
