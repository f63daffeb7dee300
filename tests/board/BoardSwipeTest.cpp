/*
 * Follows single swipes through exchange, merge and level-up, and checks tiles, score, hearts,
 * saving and timing. The tests restore a hand-written board, drag one tile, wait for the chain to
 * settle and compare. New tiles refill the board after a merge, so its final state cannot be
 * predicted; the merge is judged instead by a snapshot taken when the first merged tile has
 * levelled up. Swipes that form no group take no snapshot and are judged by the board shown.
 */
#include <gtest/gtest.h>

#include "board/Element.h"
#include "board/GameScene.h"
#include "core/EventCenter.h"
#include "core/JsonMgr.h"
#include "engine/object/Delegate.h"
#include "engine/runtime/Time.h"
#include "model/StoredTime.h"
#include "rewards/PopUpGift.h"
#include "tests/board/BoardFixture.h"

namespace quintile::test {
namespace {

/// What the board looked like when the first merged tile had levelled up, before the refill.
struct LevelUpSnapshot {
    // Stays false when no merge happened, which the tests also use to tell that a swap formed no
    // group.
    bool taken = false;
    Levels levels{};
    int score = 0;
    int blockNum = 0;
    int hp = 0;
    double at = 0.0;
};

class SwipeTest : public BoardTest {
protected:
    SwipeTest() {
        // Subscribed before the board, so these run before the board's own listeners.
        auto& bus = EventCenter::GetInstance();
        bus.AddEventListener(REMOVE_END_CREATE, engine::Delegate<>::Lambda([this] { TakeSnapshot(); }));
        // The moment of the swipe is the zero point for measuring how long the merge took.
        bus.AddEventListener<Element*>(EXCHANGE_MOVE, engine::Delegate<Element*>::Lambda(
                                                          [this](Element*) { swipedAt = engine::Time::SinceStart(); }));
    }

    void TakeSnapshot() {
        // A chain can send this event again after the refill; the first snapshot must survive,
        // because later ones would include random tiles.
        if (snapshot.taken) return;
        snapshot.taken = true;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) LevelAtCell(snapshot.levels, x, y) = LevelAt(x, y);
        }
        const GameDataInfo& data = GameModel::GetInstance().GameData();
        snapshot.score = data.score;
        snapshot.blockNum = data.blockNum;
        snapshot.hp = data.hp;
        snapshot.at = engine::Time::SinceStart();
    }

    Levels Shown() const {
        Levels levels{};
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) LevelAtCell(levels, x, y) = LevelAt(x, y);
        }
        return levels;
    }

    LevelUpSnapshot snapshot;
    // Negative means that no swipe has been reported yet, since real times start at 0.
    double swipedAt = -1.0;
};

TEST_F(SwipeTest, SwipeFormingAGroupMergesIntoTheDraggedTileOneLevelUp) {
    OpenRestored(calmBoard);
    Swipe(3, 0, "Left");  // the 3 joins the two 3s on its left
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(snapshot.taken);
    // Rows come first and run from the top, so [4][2] is board cell (2, 0).
    EXPECT_EQ(snapshot.levels[4][2], 4) << "the dragged tile stays in its new cell and rises one level";
    EXPECT_EQ(snapshot.levels[4][0], 0);
    EXPECT_EQ(snapshot.levels[4][1], 0);
    EXPECT_EQ(snapshot.levels[4][3], 1) << "the partner took the dragged tile's old cell";
    // Each travelling tile brings ten points per level: 2 * 3 * 10 = 60.
    EXPECT_EQ(snapshot.score, 60) << "two tiles of level 3 travelled";
    EXPECT_EQ(snapshot.blockNum, 2);
    EXPECT_EQ(snapshot.hp, 5) << "one heart for the swap, one back for the group";
}

TEST_F(SwipeTest, WhenOnlyThePartnerFormsAGroupThePartnerStaysAndLevelsUp) {
    OpenRestored(calmBoard);
    // The 3 lands on (2, 0) beside the 3s at (0, 0) and (1, 0), while the dragged 1 rests at (3,
    // 0) without a group.
    Swipe(2, 0, "Right");  // the 1 goes right; the 3 it displaces joins the 3s on the left
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(snapshot.taken);
    EXPECT_EQ(snapshot.levels[4][2], 4);
    EXPECT_EQ(snapshot.levels[4][3], 1);
}

TEST_F(SwipeTest, SwapFormingNoGroupKeepsTheExchangeCostsAHeartAndSaves) {
    OpenRestored(calmBoard);
    Swipe(4, 0, "Up");
    ASSERT_TRUE(Settle());
    Levels expected = calmBoard;
    // Cell (4, 0) holds the 4 and cell (4, 1) the 2 above it; these two change places and nothing
    // else moves.
    std::swap(expected[4][4], expected[3][4]);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(GameModel::GetInstance().GameData().hp, 4);
    EXPECT_EQ(JsonMgr::GetInstance().LoadData<std::vector<ElementData>>("Element_List"), SavedList(expected));
    EXPECT_FALSE(snapshot.taken);
}

TEST_F(SwipeTest, SwipesThatExchangeNothingSpendNothing) {
    struct Case {
        const char* name;
        int x, y;
        const char* direction;
        float lockedFor;  // how long the lock stays set after the swipe
    };
    const Case cases[] = {
        {"toward the right edge", 4, 2, "Right", 0.0f},
        {"toward the bottom edge", 1, 0, "Down", 0.0f},
        {"onto an equal tile", 0, 0, "Right", 0.4f},  // the bump goes there and back in 0.2 s each way
    };
    for (const Case& c : cases) {
        OpenRestored(calmBoard);
        const GameManager& manager = GameManager::GetInstance();
        Swipe(c.x, c.y, c.direction);
        const double swiped = swipedAt;
        // The event is sent even for a swipe off the board, so a missing time means that the drag
        // itself did not register.
        ASSERT_GE(swiped, 0.0) << c.name;
        // For the bump this stops at 0.35 s, still locked, and the next 0.1 s passes the release
        // at 0.4 s. The other cases do not wait here.
        harness.Advance(c.lockedFor - 0.05f > 0.0f ? c.lockedFor - 0.05f : 0.0f);
        if (c.lockedFor > 0.0f) {
            EXPECT_TRUE(manager.isOperating) << c.name;
        }
        harness.Advance(0.1f);
        EXPECT_FALSE(manager.isOperating) << c.name;
        EXPECT_EQ(Shown(), calmBoard) << c.name;
        EXPECT_EQ(GameModel::GetInstance().GameData().hp, 5) << c.name;
        swipedAt = -1.0;
    }
}

TEST_F(SwipeTest, TwoByTwoBlockMergesAllFourIntoTheDraggedTileWithTheFarCornerCarryingTheLevelUp) {
    constexpr Levels block{{
        {1, 3, 1, 3, 1},
        {3, 1, 3, 1, 3},
        {1, 4, 1, 4, 1},
        {2, 2, 4, 1, 4},
        {2, 3, 2, 4, 1},
    }};
    GameManager::GetInstance().switchState = 1;
    // The special activity runs already, so its pop-up does not open over the board.
    GameModel::GetInstance().specialData.endTime = StoredTime::Write(harness.Now().AddDays(1));
    OpenRestored(block);
    Swipe(2, 0, "Left");  // the 2 completes the block at (1, 0)
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(snapshot.taken);
    // The dragged 2 closes the square of (0, 0), (1, 0), (0, 1) and (1, 1), stays at (1, 0) and
    // becomes a 3; the other three cells are empty.
    EXPECT_EQ(snapshot.levels[4][1], 3);
    EXPECT_EQ(snapshot.levels[4][0], 0);
    EXPECT_EQ(snapshot.levels[3][0], 0);
    EXPECT_EQ(snapshot.levels[3][1], 0);
    // 3 * 2 * 10 = 60: the dragged tile does not travel and brings no points.
    EXPECT_EQ(snapshot.score, 60) << "three distinct tiles of level 2 travelled";
    EXPECT_EQ(snapshot.blockNum, 3);
    // Swap 0.2 s, then the far corner's two hops of 0.1 s.
    EXPECT_NEAR(snapshot.at - swipedAt, 0.4, 1.5 / 60.0);
    const GameManager& manager = GameManager::GetInstance();
    engine::GameObject* gift = engine::GameObject::Find("PopUpGift");
    ASSERT_NE(gift, nullptr) << "five entries make a gift, offered at the end";
    const PopUpGift& offer = *gift->GetComponent<PopUpGift>();
    EXPECT_TRUE(offer.type == "Paypal" || offer.type == "Amazon") << offer.type;
    EXPECT_GT(offer.num, 0.0f) << "the pop-up drew the amount itself";
    EXPECT_EQ(offer.soundName, "appear") << "a short combo keeps the default sound";
    // By now the request for a gift has been used up, while its source stays readable for as long
    // as the pop-up is open.
    EXPECT_FALSE(manager.showGift);
    EXPECT_EQ(manager.giftSource, "Combo") << "the pop-up clears the source when it closes";
}

}  // namespace
}  // namespace quintile::test
