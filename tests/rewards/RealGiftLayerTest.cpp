/*
 * Checks the phone prize screen: the date window it prints, the two progress bars and the redeem
 * button. The tests set the piece and video counters directly, open the screen and read its
 * controls, then restart the game to see that the window and the redemption were stored.
 */
#include "rewards/RealGiftLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;

class RealGiftLayerTest : public RewardScene {
protected:
    void OpenPrize() {
        GameManager::GetInstance().ShowGameObject("RealGiftLayer");
        harness.Advance(0.7f);
    }
    void ClosePrize() {
        harness.Click("Close");
        harness.Advance(0.7f);
    }
    std::string BarText(const char* bar) {
        return Find(bar)->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text;
    }
};

TEST_F(RealGiftLayerTest, TheFirstOpeningStartsAFortyFiveDayWindowThatLaterOpeningsKeep) {
    OpenPrize();
    // 45 days from 3 March: 28 bring it to 31 March and 17 more to 17 April.
    EXPECT_EQ(TextOf("Time"), "TIME:2025.03.03-2025.04.17");
    ClosePrize();
    EXPECT_EQ(OpenCount("RealGiftLayer"), 0);
    Restart();
    harness.AdvanceClock(engine::TimeSpan::FromDays(10));
    SetLanguage(2);
    OpenPrize();
    // The Buddhist-era year is 543 ahead, so 2025 reads 2568. The ten days that passed must not
    // move either date.
    EXPECT_EQ(TextOf("Time"), "TIME:2568.03.03-2568.04.17") << "the same window, in Buddhist-era years";
}

TEST_F(RealGiftLayerTest, RedeemNeedsBothGoalsAndWorksOnce) {
    struct Case {
        float pieces;
        int videos;
        bool redeemable;
        const char* piecesText;
        float piecesFill;
    };
    const Case cases[] = {
        {300.0f, 199, false, "300/300", 1.0f},
        {299.99f, 200, false, "299/300", 299.99f / 300.0f},
        {300.0f, 200, true, "300/300", 1.0f},
        {450.5f, 260, true, "450/300", 1.0f},
    };
    // The first two cases each miss one goal by a little. 299.99 pieces print as 299, since the
    // text drops the fraction, and the bar stops at full for 450.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piecesText);
        data().puzzleNum = c.pieces;
        data().videoCount = c.videos;
        OpenPrize();
        EXPECT_EQ(Interactable("Redeem"), c.redeemable);
        EXPECT_EQ(BarText("PuzzlesBar"), c.piecesText);
        EXPECT_EQ(BarText("VideoBar"), std::to_string(c.videos) + "/200");
        EXPECT_FLOAT_EQ(Control<engine::Image>("PuzzlesBar").fillAmount, c.piecesFill);
        ClosePrize();
    }

    // The counters still hold the last case, 450.5 pieces and 260 videos, so redeeming is open.
    OpenPrize();
    harness.Click("Redeem");
    EXPECT_FALSE(Interactable("Redeem"));
    EXPECT_THAT(Toasts(), ElementsAre("Redeemed successfully"));
    EXPECT_FALSE(engine::PlayerPrefs::GetString("PhoneIsRedeem").empty());
    ClosePrize();
    Restart();
    OpenPrize();
    EXPECT_FALSE(Interactable("Redeem")) << "redeemed for good";
}

}  // namespace
