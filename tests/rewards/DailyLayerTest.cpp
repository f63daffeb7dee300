/*
 * Covers the daily reward: when a claim is open, what it pays and what its cells show. Tests set
 * the harness clock and the stored claim day and date, open the layer, and read Get_Btn or a cell.
 * The full date decides where there is one; with an empty date only the day of the month is left
 * to compare. Some claims are carried over a restart, so the rule is also tried on a record read
 * from disk.
 */
#include "rewards/DailyLayer.h"

#include <gtest/gtest.h>

#include "model/StoredTime.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;

class DailyLayerTest : public RewardScene {
protected:
    // Tests that restart the game set this flag again afterwards.
    DailyLayerTest() { GameManager::GetInstance().removeAds = true; }
    void OpenDaily() {
        GameManager::GetInstance().ShowGameObject("DailyLayer");
        harness.Advance(0.6f);
    }
    // The index counts from 0, so the seventh day is cell 6. Both the cell and the named part must
    // exist, since the result is a reference.
    engine::GameObject& Cell(int index, const char* part) {
        return *Find("Days")->GetTransform()->GetChild(index)->Find(part)->GetGameObject();
    }
    // The three seconds leave time for the fly effect of a claim to finish before the next step.
    void CloseDaily() {
        harness.Click("Close_Btn");
        harness.Advance(3.0f);
    }
};

TEST_F(DailyLayerTest, ClaimsOpenOnAnyLaterCalendarDay) {
    struct Case {
        engine::DateTime lastClaim;
        engine::DateTime now;
        bool claimable;
    };
    // What counts is the calendar date, not the hours passed or the day number: one hour over
    // midnight is enough, 12 March to 11 April opens although 11 is below 12, and 30 March to 30
    // April opens although the numbers match. A clock set back by a day stays closed.
    const Case cases[] = {
        {engine::DateTime(2025, 3, 12, 8, 0, 0), engine::DateTime(2025, 3, 12, 23, 59, 0), false},
        {engine::DateTime(2025, 3, 12, 23, 0, 0), engine::DateTime(2025, 3, 13, 0, 0, 0), true},
        {engine::DateTime(2025, 3, 12, 9, 0, 0), engine::DateTime(2025, 4, 11, 9, 0, 0), true},
        {engine::DateTime(2025, 3, 31, 9, 0, 0), engine::DateTime(2025, 4, 1, 9, 0, 0), true},
        {engine::DateTime(2025, 3, 30, 9, 0, 0), engine::DateTime(2025, 4, 30, 9, 0, 0), true},
        {engine::DateTime(2025, 3, 12, 9, 0, 0), engine::DateTime(2025, 3, 11, 9, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StoredTime::Write(c.lastClaim) + " then " + StoredTime::Write(c.now));
        harness.SetNow(c.now);
        data().dailyDay = c.lastClaim.Day();
        data().dailyDate = StoredTime::Write(c.lastClaim);
        OpenDaily();
        EXPECT_EQ(Interactable("Get_Btn"), c.claimable);
        CloseDaily();
    }
}

TEST_F(DailyLayerTest, ARecordWithoutTheClaimDateOpensOnAnyOtherDayOfTheMonth) {
    struct Case {
        int lastClaimDay;
        engine::DateTime now;
        bool claimable;
    };
    // With the day number alone, 12 March and 12 April look the same and stay closed, while any
    // different number opens, even a lower one. The default 0 matches no day of a month, so a new
    // player can claim.
    const Case cases[] = {
        {12, engine::DateTime(2025, 3, 12, 9, 0, 0), false}, {12, engine::DateTime(2025, 4, 12, 9, 0, 0), false},
        {31, engine::DateTime(2025, 4, 1, 9, 0, 0), true},   {12, engine::DateTime(2025, 3, 11, 9, 0, 0), true},
        {0, engine::DateTime(2025, 3, 1, 9, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastClaimDay) + " then " + std::to_string(c.now.Day()));
        harness.SetNow(c.now);
        data().dailyDay = c.lastClaimDay;
        data().dailyDate.clear();
        OpenDaily();
        EXPECT_EQ(Interactable("Get_Btn"), c.claimable);
        CloseDaily();
    }
}

TEST_F(DailyLayerTest, AClaimOnTheLastDayOfAMonthLeavesTheFirstOfTheNextOpen) {
    // The April visit claims nothing, so the second pass still finds 30 March as the last claim
    // and can claim on the 31st.
    for (const int lastDay : {30, 31}) {
        SCOPED_TRACE(lastDay);
        harness.SetNow(engine::DateTime(2025, 3, lastDay, 21, 0, 0));
        OpenDaily();
        harness.Click("Get_Btn");
        CloseDaily();
        Restart();
        GameManager::GetInstance().removeAds = true;
        harness.SetNow(engine::DateTime(2025, 4, 1, 9, 0, 0));
        OpenDaily();
        EXPECT_TRUE(Interactable("Get_Btn"));
        CloseDaily();
    }
}

TEST_F(DailyLayerTest, AClaimPaysTheNextCellOncePerDayAndTheSeventhStartsANewWeek) {
    // The seven cells add up to 770; the eighth claim pays the first cell's 10 again, for 780.
    const float week[] = {10, 40, 80, 120, 140, 180, 200};
    float total = 0.0f;
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        const int cell = day % 7;
        OpenDaily();
        EXPECT_TRUE(Cell(cell, "Frame").ActiveSelf());
        // In cell 0 both sides are false and the short circuit avoids looking up cell -1.
        EXPECT_EQ(cell > 0 && Cell(cell - 1, "Mask").ActiveSelf(), cell > 0);
        harness.Click("Get_Btn");
        total += week[cell];
        EXPECT_FLOAT_EQ(data().ppMoney, total);
        EXPECT_FALSE(Interactable("Get_Btn"));
        EXPECT_TRUE(Cell(cell, "Mask").ActiveSelf());
        CloseDaily();
        EXPECT_FLOAT_EQ(SavedGameData().ppMoney, total) << "saved by the fly effect";
        OpenDaily();
        EXPECT_FALSE(Interactable("Get_Btn")) << "again the same day";
        CloseDaily();
        Restart();
        GameManager::GetInstance().removeAds = true;
        harness.AdvanceClock(engine::TimeSpan::FromDays(1));
    }
    // The index went back to 0 with the seventh claim, and the eighth moved it to 1.
    EXPECT_EQ(data().dailyIndex, 1);
}

TEST_F(DailyLayerTest, LabelsFollowTheMoneyRateAndTheDayCaptionLine) {
    SetLanguage(1);
    OpenDaily();
    // The first cell pays 10, shown here at a rate of 14000 and without decimals.
    EXPECT_EQ(Cell(0, "Num").GetComponent<engine::Text>()->text, "Rp140000");
    EXPECT_EQ(Cell(6, "Top_Text").GetComponent<engine::Text>()->text,
              LanguageManager::GetInstance().textDic.at(40) + "7");
}

}  // namespace
