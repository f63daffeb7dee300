#include <gtest/gtest.h>

#include "board/Element.h"
#include "board/GameScene.h"
#include "board/ToolsLayer.h"
#include "core/EventCenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/board/BoardFixture.h"

namespace quintile::test {
namespace {

class ToolsTest : public BoardTest {
protected:
    int Stock(int tool) { return GameModel::GetInstance().ItemDic().At(std::to_string(tool)).num; }
    bool MarkerShown(int tool) {
        return engine::GameObject::Find("Prop_" + std::to_string(tool))
            ->GetTransform()
            ->GetChild(3)
            ->GetGameObject()
            ->ActiveSelf();
    }
    bool Tagged(int x, int y) {
        return board->ElementAt(x, y)->GetTransform()->Find("UsePropsTag")->GetGameObject()->ActiveSelf();
    }
    void Tap(int x, int y) { harness.Click("Element_" + std::to_string(x) + "_" + std::to_string(y)); }
    /// The bar is idle: no tool selected, no button marked, nothing armed, the lock free.
    void ExpectIdleBar(const std::string& when) {
        const GameManager& manager = GameManager::GetInstance();
        EXPECT_EQ(board->propID, 0) << when;
        EXPECT_FALSE(manager.propUsing) << when;
        EXPECT_FALSE(manager.isOperating) << when;
        for (int tool = 1; tool <= 3; ++tool) EXPECT_FALSE(MarkerShown(tool)) << when << ", tool " << tool;
    }
};

// No group anywhere; the best level reached is 5. Rows top first.
constexpr Levels toolBoard{{
    {1, 2, 1, 2, 1},
    {2, 1, 2, 1, 2},
    {1, 2, 1, 2, 1},
    {2, 4, 2, 1, 2},
    {5, 3, 1, 3, 4},
}};

TEST_F(ToolsTest, ArmedToolTagsEligibleTilesAndIgnoresTheOthersUntilAppliedToOne) {
    OpenRestored(toolBoard);
    harness.Click("Prop_1");
    EXPECT_EQ(board->propID, 1);
    EXPECT_TRUE(MarkerShown(1));
    EXPECT_TRUE(GameManager::GetInstance().isOperating) << "swipes wait while a tool is armed";
    EXPECT_FALSE(Tagged(2, 0)) << "a level-1 tile cannot go lower";
    EXPECT_TRUE(Tagged(1, 0));
    EXPECT_EQ(board->ElementAt(1, 0)
                  ->GetTransform()
                  ->Find("UsePropsTag/TagID")
                  ->GetGameObject()
                  ->GetComponent<engine::Text>()
                  ->text,
              "-1");

    Tap(2, 0);
    EXPECT_EQ(board->propID, 1) << "an ineligible tile leaves the tool armed";
    EXPECT_EQ(Stock(1), 3);

    Tap(1, 0);  // 3 becomes 2: no group
    harness.Advance(0.2f);
    EXPECT_EQ(LevelAt(1, 0), 2);
    EXPECT_EQ(Stock(1), 2);
    ExpectIdleBar("after the tool was applied");
    EXPECT_FALSE(Tagged(1, 0));
    EXPECT_EQ(GameModel::GetInstance().elementList[5].lv, 2) << "the board is saved at the chain's end";
}

TEST_F(ToolsTest, RaiseStopsAtTheBestLevelAndATileAtItIsNotEligible) {
    OpenRestored(toolBoard);
    harness.Click("Prop_2");
    EXPECT_FALSE(Tagged(0, 0)) << "the level-5 tile is at the best level";
    Tap(0, 0);
    EXPECT_EQ(board->propID, 2);
    Tap(4, 0);  // 4 + 2 passes the best level 5
    harness.Advance(0.2f);
    EXPECT_EQ(LevelAt(4, 0), 5);
    EXPECT_EQ(Stock(2), 2);
    ExpectIdleBar("after raising");
}

TEST_F(ToolsTest, RemoveScoresTheLevelRefillsTheCellAndHoldsTheLockUntilTheChainEnds) {
    OpenRestored(toolBoard);
    const int blocks = GameModel::GetInstance().GameData().blockNum;
    harness.Click("Prop_3");
    EXPECT_TRUE(Tagged(0, 0)) << "every tile can be removed";
    Tap(1, 1);  // the 4
    EXPECT_EQ(GameModel::GetInstance().GameData().score, 40);
    EXPECT_EQ(GameModel::GetInstance().GameData().blockNum, blocks) << "a removed tile is no destroyed block";
    EXPECT_TRUE(GameManager::GetInstance().isOperating) << "the refill is under way";
    ASSERT_TRUE(Settle());
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) EXPECT_NE(board->ElementAt(x, y), nullptr) << x << "," << y;
    }
    ExpectIdleBar("after the removal");
}

TEST_F(ToolsTest, ToolCompletingAGroupStartsTheMergeFromTheLargestListAtItsLowestLeftmostTile) {
    // Lowering the 2 at (3, 0) to 1 joins the 1 at (2, 0) and the 1 at (3, 1): a list of three.
    // The vertical four of 5s in column 4 is scanned later but is longer, so it merges first, into (4, 0).
    constexpr Levels twoGroups{{
        {1, 2, 1, 2, 3},
        {2, 1, 2, 1, 5},
        {1, 2, 1, 2, 5},
        {2, 4, 3, 1, 5},
        {4, 3, 1, 2, 5},
    }};
    GameModel::GetInstance().GameData().maxLv = 5;
    OpenRestored(twoGroups);
    int firstLevelledX = -1;
    int firstLevelledY = -1;
    EventCenter::GetInstance().AddEventListener(REMOVE_END_CREATE, engine::Delegate<>::Lambda([&] {
                                                    if (firstLevelledX >= 0) return;
                                                    const auto* staying = GameManager::GetInstance().curElement.Get();
                                                    for (int x = 0; x < 5; ++x) {
                                                        for (int y = 0; y < 5; ++y) {
                                                            const Element* tile = board->ElementAt(x, y);
                                                            if (tile && tile->GetTransform() == staying) {
                                                                firstLevelledX = x;
                                                                firstLevelledY = y;
                                                            }
                                                        }
                                                    }
                                                }));
    harness.Click("Prop_1");
    Tap(3, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(firstLevelledX, 4);
    EXPECT_EQ(firstLevelledY, 0) << "the four 5s merge into their lowest tile";
    EXPECT_GE(board->combo, 1);
    EXPECT_GE(GameModel::GetInstance().GameData().maxLv, 6);
}

TEST_F(ToolsTest, SecondTapInsideTheDebounceLeavesTheBarIdleAndTheNextTapSelects) {
    OpenRestored(toolBoard);
    const engine::Vector2 at = harness.ScreenPositionOf("Prop_1");
    for (int tap = 0; tap < 2; ++tap) {  // two taps in four frames, well within 0.1 s
        harness.PointerDown(at);
        harness.Step();
        harness.PointerUp(at);
        harness.Step();
    }
    ExpectIdleBar("after the quick second tap");
    harness.Advance(0.2f);
    harness.Click("Prop_1");
    EXPECT_EQ(board->propID, 1);
    EXPECT_TRUE(MarkerShown(1));
    EXPECT_TRUE(GameManager::GetInstance().propUsing);
}

TEST_F(ToolsTest, ToolButtonsDoNothingWhileAChainRuns) {
    OpenRestored(toolBoard);
    Swipe(3, 0, "Left");  // the 3 joins nothing; the 1 it displaces joins nothing: a plain swap
    harness.Click("Prop_1");
    EXPECT_EQ(board->propID, 0);
    ASSERT_TRUE(Settle());
    harness.Click("Prop_1");
    EXPECT_EQ(board->propID, 1);
}

TEST_F(ToolsTest, ToolWithoutStockOffersTwoForGoldOrAVideo) {
    struct Case {
        const char* name;
        int gold;
        int stockAfter;
        int goldAfter;
        bool offerStays;
    };
    const Case cases[] = {
        {"exactly the price", 10000, 2, 0, false},
        {"one gold short", 9999, 0, 9999, true},
    };
    for (const Case& c : cases) {
        GameModel& model = GameModel::GetInstance();
        model.ItemDic().At("3").num = 0;
        model.GameData().gold = c.gold;
        OpenRestored(toolBoard);
        harness.Click("Prop_3");
        EXPECT_EQ(board->propID, 0) << c.name << ": buying never arms the tool";
        harness.Advance(0.6f);
        ASSERT_NE(engine::GameObject::Find("ToolsLayer"), nullptr) << c.name;
        harness.Click("Coin");
        harness.Advance(0.4f);
        EXPECT_EQ(Stock(3), c.stockAfter) << c.name;
        EXPECT_EQ(model.GameData().gold, c.goldAfter) << c.name;
        EXPECT_EQ(engine::GameObject::Find("ToolsLayer") != nullptr, c.offerStays) << c.name;
        ExpectIdleBar(c.name);
    }
}

}  // namespace
}  // namespace quintile::test
