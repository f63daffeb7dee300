/*
 * Plays seeded random swipes on freshly dealt boards and checks, after the deal and after each
 * swipe, the rules that hold while no chain runs. One test drives it: deal, wait out the intro,
 * then repeat swipe, Settle and check. The check compares the scene's tiles with the list in
 * GameModel, so the board shown and the board kept for saving cannot drift apart unnoticed. It
 * must run only after the board has settled, because a chain leaves cells empty while merged tiles
 * travel.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/Element.h"
#include "board/GameScene.h"
#include "engine/runtime/Random.h"
#include "tests/board/BoardFixture.h"

namespace quintile::test {
namespace {

using BoardPropertyTest = BoardTest;

/// Everything that must hold between chains: a full board, one tile per cell, each tile named after
/// its cell and sitting on its slot, and the saved board equal to the board shown.
void ExpectConsistentBoard(const GameScene& board, const std::string& when) {
    // Collects tile addresses, so a second insert of the same pointer exposes a tile that is
    // registered in two cells.
    std::set<const Element*> seen;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            const Element* tile = board.ElementAt(x, y);
            // A fatal assertion leaves this helper but not the test that called it, which is why
            // the caller asks HasFailure afterwards.
            ASSERT_NE(tile, nullptr) << when << ": cell " << x << "," << y << " is empty";
            EXPECT_TRUE(seen.insert(tile).second) << when << ": one tile in two cells";
            EXPECT_EQ(tile->x, x) << when;
            EXPECT_EQ(tile->y, y) << when;
            EXPECT_EQ(tile->GetGameObject()->name, "Element_" + std::to_string(x) + "_" + std::to_string(y)) << when;
            EXPECT_TRUE(tile->GetGameObject()->ActiveSelf()) << when;
            EXPECT_GE(tile->lv, 1) << when;
            EXPECT_LE(tile->lv, Element::maxLevel) << when;
            const engine::Vector3 at = tile->GetTransform()->LocalPosition();
            const engine::Vector3 slot =
                board.gridSlots[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]->LocalPosition();
            EXPECT_NEAR(at.x, slot.x, 0.01f) << when << ": tile off its slot at " << x << "," << y;
            EXPECT_NEAR(at.y, slot.y, 0.01f) << when << ": tile off its slot at " << x << "," << y;
        }
    }
    const std::vector<ElementData>& saved = GameModel::GetInstance().elementList;
    // The size comes first because the loop below would pass over an empty list without comparing
    // a single cell.
    ASSERT_EQ(saved.size(), 25u) << when;
    for (const ElementData& cell : saved) {
        EXPECT_EQ(cell.lv, board.ElementAt(cell.x, cell.y)->lv) << when;
        EXPECT_EQ(cell.giftTag, board.ElementAt(cell.x, cell.y)->giftTag) << when;
    }
    // The parked tiles are inactive: exactly the 25 on the board are shown.
    int shown = 0;
    for (int i = 0; i < board.elementParent->ChildCount(); ++i) {
        if (board.elementParent->GetChild(i)->GetGameObject()->ActiveSelf()) ++shown;
    }
    EXPECT_EQ(shown, 25) << when;
}

TEST_F(BoardPropertyTest, ThousandsOfRandomSwipesNeverLeaveTheLockStuckOrTheBoardInconsistent) {
    static const char* const directions[] = {"Right", "Left", "Up", "Down"};
    constexpr int boards = 4;
    constexpr int swipesPerBoard = 500;
    GameModel& model = GameModel::GetInstance();
    int merges = 0;
    for (int round = 0; round < boards; ++round) {
        // Seeds 1000 to 1003 are set before the deal, so a failure can be repeated from the board
        // and swipe numbers in its message.
        engine::Random::InitState(1000 + round);
        // From the second round on, the list still holds the previous board, which would be
        // restored instead of a new one being dealt.
        model.elementList.clear();
        // Rounds 0 and 2 play with the switch off, rounds 1 and 3 with it on.
        GameManager::GetInstance().switchState = round % 2 == 0 ? 0 : 1;
        OpenAndPlay();
        ExpectConsistentBoard(*board, "after the deal");
        for (int swipe = 0; swipe < swipesPerBoard; ++swipe) {
            model.GameData().hp = 5;  // no revive offer in the way
            const int x = engine::Random::Range(0, 5);
            const int y = engine::Random::Range(0, 5);
            const int blocks = model.GameData().blockNum;
            // Some of these swipes point off the board or at an equal tile. They exchange nothing,
            // yet must free the lock and leave the board consistent too.
            Swipe(x, y, directions[engine::Random::Range(0, 4)]);
            const std::string when = "board " + std::to_string(round) + ", swipe " + std::to_string(swipe);
            // Steps of 0.1 s keep two thousand swipes quick; the limit is 60 simulated seconds,
            // about 600 steps.
            ASSERT_TRUE(Settle(60.0f, 0.1f)) << when << ": the lock stayed set";
            if (model.GameData().blockNum != blocks) ++merges;
            ExpectConsistentBoard(*board, when);
            if (HasFailure()) return;
        }
    }
    // 4 * 500 / 25 is 80, so at least 81 swipes must have changed blockNum.
    EXPECT_GT(merges, boards * swipesPerBoard / 25) << "the swipes merged too rarely to test the chains";
}

}  // namespace
}  // namespace quintile::test
