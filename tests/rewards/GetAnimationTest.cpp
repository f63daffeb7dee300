/*
 * Follows a payout from the record to the counter on screen. Pay raises the balance first and
 * hands the effect the amount from before, which is where the counter's roll begins. The tests
 * then stop the harness clock at set points: before the icons start, just before and after the
 * first landing, and after the last. Tearing the scene down in mid-flight must still leave one
 * save.
 */
#include "rewards/GetAnimation.h"

#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;

class GetAnimationTest : public RewardScene {
protected:
    /// Raises the balance of `kind` by `amount` the way a payer does, then opens the effect.
    void Pay(const std::string& kind, float amount, bool wholeForm, std::function<void()> action = nullptr) {
        GameDataInfo& record = data();
        const float rate = LanguageManager::GetInstance().rate;
        float* balance = kind == "Paypal" ? &record.ppMoney : kind == "Amazon" ? &record.amzMoney : nullptr;
        // Worked out before the balance is raised, in the currency shown. At a rate above 100 both
        // factors are truncated first, so 0.5 at 14000 gives 0 and not 7000. A null balance means
        // gold, which has no rate.
        const float start = balance ? (rate > 100 ? std::trunc(*balance) * std::trunc(rate) : *balance * rate)
                                    : static_cast<float>(record.gold);
        if (balance) {
            *balance += amount;
        } else {
            record.gold += static_cast<int>(amount);
        }
        // The lambda borrows these locals by reference, so it has to run before this call returns.
        GameManager::GetInstance().ShowGameObject<GetAnimation>("GetAnimation", [&](GetAnimation& fly) {
            if (wholeForm) {
                // The cast picks the whole-number form of Init and drops any fraction, so a start
                // of 0.5 becomes 0.
                fly.Init(kind, static_cast<int>(start), action);
            } else {
                fly.Init(kind, start, action);
            }
        });
    }
};

TEST_F(GetAnimationTest, IconsLandOnTheirButtonTheFirstRollsTheCounterAndTheRecordIsSaved) {
    struct Case {
        int entry;
        const char* kind;
        bool wholeForm;
        const char* counter;
        const char* shown;
    };
    // Money goes from 0.5 to 12.5 and gold from 12 to 2512; an unknown kind is paid as gold. In
    // entry 1 the end value is 12 times 14000, or 168000, since 12.5 is truncated before the rate
    // is applied.
    const Case cases[] = {
        {0, "Paypal", false, "Paypal_Num", "$12.50"},
        {0, "Amazon", true, "Amz_Num", "$12.50"},
        {0, "Gold", true, "Gold_Num", "2512"},
        {0, "anything", false, "Gold_Num", "2512"},
        {1, "Paypal", true, "Paypal_Num", "Rp168000"},
        // The float form shows decimals whatever the rate, of the truncated end value.
        {1, "Paypal", false, "Paypal_Num", "Rp168000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " entry " + std::to_string(c.entry));
        SetLanguage(c.entry);
        data() = GameDataInfo();
        data().ppMoney = 0.5f;
        data().amzMoney = 0.5f;
        data().gold = 12;
        int actions = 0;
        const std::string shownBefore = Counter(c.counter).text;
        Pay(c.kind, std::string(c.kind) == "Gold" || std::string(c.kind) == "anything" ? 2500.0f : 12.0f, c.wholeForm,
            [&actions] { ++actions; });
        ASSERT_EQ(OpenCount("GetAnimation"), 1);
        engine::GameObject* effect = Find("GetAnimation");
        const int icons = effect->GetTransform()->ChildCount();
        ASSERT_GE(icons, 1);

        EXPECT_EQ(SavedGameData(), data()) << "the payout is on disk before it flies";
        // The first icon waits 0.4 seconds and flies for 1.5, so it lands at 1.9. The clock stops
        // at 1.85 and then at 1.95, to see the counter unchanged and then one icon fewer.
        harness.Advance(0.4f + 1.5f - 0.05f);
        EXPECT_EQ(Counter(c.counter).text, shownBefore) << "the counter waits for the first landing";
        harness.Advance(0.1f);
        EXPECT_EQ(effect->GetTransform()->ChildCount(), icons - 1);
        // Allows 0.1 seconds for each icon, which takes the clock past the last landing.
        harness.Advance(0.1f * static_cast<float>(icons));
        EXPECT_EQ(actions, 1) << "the action runs on the last landing";
        harness.Advance(1.2f);
        EXPECT_EQ(OpenCount("GetAnimation"), 0);
        EXPECT_EQ(OpenCount("Mask"), 0) << "the mask went back";
        EXPECT_EQ(Counter(c.counter).text, c.shown);
        EXPECT_EQ(actions, 1);
        // Puts a default record back on disk, so the next pass cannot take this payout for its own
        // save.
        JsonMgr::GetInstance().SaveData(GameDataInfo(), "GameData", Mapper);
    }
}

TEST_F(GetAnimationTest, IconsFlyToTheIconOfTheTargetButton) {
    data().ppMoney = 1.0f;
    Pay("Paypal", 5.0f, false);
    engine::GameObject* effect = Find("GetAnimation");
    engine::GameObject* icon = effect->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_FALSE(icon->ActiveSelf()) << "hidden until its turn";
    harness.Advance(0.45f);
    EXPECT_TRUE(icon->ActiveSelf());
    harness.Advance(1.4f);
    const engine::Vector3 target = Find("Paypal_Btn")->GetTransform()->Find("Icon")->Position();
    const engine::Vector3 at = icon->GetTransform()->Position();
    // The clock is at 1.85, just short of the landing at 1.9, so the icon is near its target but
    // not on it.
    EXPECT_NEAR(at.x, target.x, 40.0f);
    EXPECT_NEAR(at.y, target.y, 40.0f);
}

TEST_F(GetAnimationTest, ClosingTheSceneMidFlightStillSavesThePayoutOnce) {
    int saves = 0;
    EventCenter::GetInstance().AddEventListener<GameDataInfo&>(
        UPDATE_GAMEDATA, engine::Delegate<GameDataInfo&>::Lambda([&saves](GameDataInfo&) { ++saves; }));
    // One moment before the first icon starts and one just after it has landed.
    for (const float flight : {0.2f, 1.95f}) {
        SCOPED_TRACE(flight);
        data().ppMoney = 10.0f;
        saves = 0;
        Pay("Paypal", 5.0f, false);
        harness.Advance(flight);
        for (engine::GameObject* root : engine::GameObject::SceneRoots()) engine::Object::Destroy(root);
        harness.Step();
        EXPECT_EQ(saves, 1);
        Restart();
        EXPECT_FLOAT_EQ(data().ppMoney, 15.0f) << "raised once, saved";
        // The listener is added again for the next pass, after Restart. If the earlier one were
        // still active, each save would count twice and the check for 1 would fail.
        EventCenter::GetInstance().AddEventListener<GameDataInfo&>(
            UPDATE_GAMEDATA, engine::Delegate<GameDataInfo&>::Lambda([&saves](GameDataInfo&) { ++saves; }));
    }
}

}  // namespace
