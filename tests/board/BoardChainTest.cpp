/*
 * Plays whole chains on a restored board: a swipe, the merge, the refill and the drop, until the
 * board settles. ChainTest counts the REMOVE_END_CREATE events, which lets a test stop in the
 * frame where new tiles still wait above the board. Other tests check what is saved, when the
 * operating lock is released and how long each phase takes. Random refills are repeated over fixed
 * seeds, so a failure can be replayed from the seed it prints.
 */
#include <gtest/gtest.h>

#include "board/Element.h"
#include "board/GameScene.h"
#include "core/EventCenter.h"
#include "core/JsonMgr.h"
#include "engine/platform/File.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "tests/board/BoardFixture.h"

namespace quintile::test {
namespace {

/// A new tile waits one row above the top row until the drop; a falling old tile waits lower.
bool IsNew(const GameScene& board, int x, int y) {
    // The height is measured from the tile's own slot: a new tile for y = 4 waits one row above
    // it, one for y = 0 five rows above. An empty cell counts as not new.
    const Element* tile = board.ElementAt(x, y);
    const float slotY = board.gridSlots[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]->LocalPosition().y;
    const float spawnY = slotY + static_cast<float>(5 - y) * GameScene::rowHeight;
    return tile && std::abs(tile->GetTransform()->LocalPosition().y - spawnY) < 1.0f;
}

// Adds a refill counter to the board fixture. One chain can refill more than once, so tests use
// the counter to catch the first.
class ChainTest : public BoardTest {
protected:
    ChainTest() {
        EventCenter::GetInstance().AddEventListener(REMOVE_END_CREATE,
                                                    engine::Delegate<>::Lambda([this] { ++refills; }));
    }

    /// Swipes, then calls `inspect` once in the frame of the first refill, when its new tiles wait above the
    /// board; then lets the chain end.
    template <class Inspect>
    void SwipeAndInspectFirstRefill(int x, int y, const std::string& direction, Inspect inspect) {
        // The counter outlives a chain, so it is cleared before each swipe; otherwise a refill
        // from the previous seed would end the wait at once.
        refills = 0;
        Swipe(x, y, direction);
        // Stepping frame by frame keeps the inspection in the very frame of the refill. The limit
        // of 120 frames turns a refill that never comes into a failure instead of an endless loop.
        for (int frame = 0; frame < 120 && refills == 0; ++frame) harness.Step();
        ASSERT_EQ(refills, 1);
        inspect();
        ASSERT_TRUE(Settle());
    }

    int refills = 0;
};

TEST_F(ChainTest, NormalRefillNeverRepeatsTheLevelOfALeftLowerOrRightNeighbour) {
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        OpenRestored(calmBoard);
        int newTiles = 0;
        SwipeAndInspectFirstRefill(3, 0, "Left", [&] {
            for (int x = 0; x < 5; ++x) {
                for (int y = 0; y < 5; ++y) {
                    // Old tiles are passed over, because the rule concerns only the levels chosen
                    // for new ones.
                    if (!IsNew(*board, x, y)) continue;
                    ++newTiles;
                    const int level = LevelAt(x, y);
                    // The neighbour above is not compared here: if it is new too, its own check
                    // against the tile below covers the pair.
                    EXPECT_NE(level, LevelAt(x - 1, y)) << "seed " << seed;
                    EXPECT_NE(level, LevelAt(x, y - 1)) << "seed " << seed;
                    EXPECT_NE(level, LevelAt(x + 1, y)) << "seed " << seed;
                }
            }
        });
        EXPECT_EQ(newTiles, 2) << "two cells emptied by a group of three";
    }
}

TEST_F(ChainTest, SteeredRefillGivesTheNewTilesOneLevel) {
    struct Case {
        const char* name;
        Levels board;
        int x, y;
        const char* direction;
        int newTiles;
    };
    // A group of four leaves three cells: one random level. A group of three leaves two: the level of a
    // neighbour of the first empty cell.
    constexpr Levels rowOfFour{{
        {1, 2, 1, 2, 1},
        {2, 1, 2, 1, 2},
        {1, 2, 1, 2, 1},
        {2, 1, 3, 1, 2},
        {3, 3, 1, 3, 4},
    }};
    // In the first case the 3 at (2, 1) changes places with the 1 at (2, 0), and the bottom row
    // becomes 3 3 3 3 4, a group of four.
    const Case cases[] = {
        {"three empty cells", rowOfFour, 2, 1, "Down", 3},  // the 2 above drops between the pairs of 3s
        {"two empty cells", calmBoard, 3, 0, "Left", 2},
    };
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            engine::Random::InitState(seed);
            OpenRestored(c.board);
            // Set again for every seed once the board is open, because the end of a chain puts it
            // back to 0, as checked below.
            board->coherentTimes = 6;
            std::vector<int> levels;
            std::vector<int> firstCellNeighbours;
            SwipeAndInspectFirstRefill(c.x, c.y, c.direction, [&] {
                for (int x = 0; x < 5; ++x) {
                    for (int y = 0; y < 5; ++y) {
                        if (!IsNew(*board, x, y)) continue;
                        // Only the first new tile in x-major order records its neighbours, in the
                        // order left, lower, right.
                        if (levels.empty()) {
                            firstCellNeighbours = {LevelAt(x - 1, y), LevelAt(x, y - 1), LevelAt(x + 1, y)};
                        }
                        levels.push_back(LevelAt(x, y));
                    }
                }
            });
            // The count must hold before levels[0] is read: with no new tiles the list would be
            // empty, and the assertion leaves the test first.
            ASSERT_EQ(static_cast<int>(levels.size()), c.newTiles) << c.name << ", seed " << seed;
            for (int level : levels) EXPECT_EQ(level, levels[0]) << c.name << ", seed " << seed;
            EXPECT_GE(levels[0], 1);
            EXPECT_LE(levels[0], 5);
            // Three empty cells take a random level, so only the case of two is compared with
            // neighbours. A side with no tile reads as 0, which cannot match, as a level here is
            // at least 1.
            if (c.newTiles == 2 && levels[0] <= 5) {
                EXPECT_NE(std::find(firstCellNeighbours.begin(), firstCellNeighbours.end(), levels[0]),
                          firstCellNeighbours.end())
                    << "seed " << seed << ": the level of a neighbour of the first empty cell";
            }
            EXPECT_EQ(board->coherentTimes, 0) << "the chain's end ends the steered phase";
        }
    }
}

TEST_F(ChainTest, LineOfFiveInASteeredPhaseRefillsBothShortAreasAndTheChainEnds) {
    // Swiping the 2 at (2, 3) up completes a line of five 2s along the top row, merged into (2, 4):
    // two separate empty areas of two cells each, too small for a steered group of three.
    constexpr Levels lineOfFive{{
        {2, 2, 1, 2, 2},
        {1, 3, 2, 3, 1},
        {3, 1, 3, 1, 3},
        {1, 3, 1, 3, 1},
        {3, 1, 3, 1, 3},
    }};
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        OpenRestored(lineOfFive);
        board->coherentTimes = 6;
        Swipe(2, 3, "Up");
        // The merge leaves (0, 4), (1, 4), (3, 4) and (4, 4) empty. Settling shows that the chain
        // ends, and the loop below that no cell stays unfilled.
        ASSERT_TRUE(Settle()) << "seed " << seed;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) EXPECT_NE(board->ElementAt(x, y), nullptr) << "seed " << seed;
        }
        EXPECT_FALSE(GameManager::GetInstance().isOperating);
    }
}

TEST_F(ChainTest, ChainEndReleasesTheLockResetsTheCountAndSavesTheBoardShown) {
    OpenRestored(calmBoard);
    Swipe(3, 0, "Left");
    // The lock is already held when Swipe returns, so the release checked by the next test can be
    // told from a lock never taken.
    EXPECT_TRUE(GameManager::GetInstance().isOperating);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->combo, 1);
    const auto saved = JsonMgr::GetInstance().LoadData<std::vector<ElementData>>("Element_List");
    // Twenty-five entries are one for each cell of the 5 by 5 board; each is then compared with
    // the tile shown there.
    ASSERT_EQ(saved.size(), 25u);
    for (const ElementData& cell : saved) {
        EXPECT_EQ(cell.lv, LevelAt(cell.x, cell.y));
        EXPECT_EQ(cell.giftTag, board->ElementAt(cell.x, cell.y)->giftTag);
    }
}

TEST_F(ChainTest, KillDuringAChainLosesOnlyThatChain) {
    OpenRestored(calmBoard);
    const std::string before = engine::File::ReadAllText(harness.DataDir() / "Element_List.json");
    Swipe(3, 0, "Left");
    // 0.25 s falls between the end of the swap at 0.2 s and the merge at about 0.4 s, so the
    // restart hits an unfinished chain.
    harness.Advance(0.25f);  // the swap is done and the tiles travel
    ASSERT_TRUE(GameManager::GetInstance().isOperating);
    harness.Restart();
    const std::string after = engine::File::ReadAllText(harness.DataDir() / "Element_List.json");
    EXPECT_EQ(after, before) << "the board is written only between chains";
    // The text comparison shows the file was not rewritten; this one shows it still loads as the
    // board from before the swipe.
    EXPECT_EQ(JsonMgr::GetInstance().LoadData<std::vector<ElementData>>("Element_List"), SavedList(calmBoard));
}

TEST_F(ChainTest, SwapTravelAndDropTakeTheirTimes) {
    OpenRestored(calmBoard);
    // Negative means not seen yet. The listeners test for it to keep only the first refill and the
    // first landing after it.
    double swiped = -1.0;
    double levelledUp = -1.0;
    double landed = -1.0;
    auto& bus = EventCenter::GetInstance();
    bus.AddEventListener<Element*>(
        EXCHANGE_MOVE, engine::Delegate<Element*>::Lambda([&](Element*) { swiped = engine::Time::SinceStart(); }));
    bus.AddEventListener(REMOVE_END_CREATE, engine::Delegate<>::Lambda([&] {
                             if (levelledUp < 0.0) levelledUp = engine::Time::SinceStart();
                         }));
    // This event counts only once a refill has been seen, so an earlier one is not taken for the
    // landing.
    bus.AddEventListener(UPDATE_LASTER_TIME, engine::Delegate<>::Lambda([&] {
                             if (levelledUp >= 0.0 && landed < 0.0) landed = engine::Time::SinceStart();
                         }));
    Swipe(3, 0, "Left");
    // The tile swiped left from (3, 0) belongs in slot (2, 0), so its distance to that slot
    // measures the swap.
    const engine::Vector3 target = board->gridSlots[2][0]->Position();
    const auto sinceSwipe = [&] { return static_cast<float>(engine::Time::SinceStart() - swiped); };
    // Advances by what is left until 0.1 s after the swipe event, so time already spent inside
    // Swipe does not shift the reading.
    harness.Advance(0.1f - sinceSwipe());
    EXPECT_GT(std::abs(board->ElementAt(2, 0)->GetTransform()->Position().x - target.x), 5.0f) << "still moving";
    harness.Advance(0.21f - sinceSwipe());
    EXPECT_NEAR(board->ElementAt(2, 0)->GetTransform()->Position().x, target.x, 0.01f) << "the swap takes 0.2 s";
    ASSERT_TRUE(Settle());
    // One and a half frames at 60 per second, 0.025 s: events fall on frames, so their times
    // cannot match the nominal ones exactly.
    const double frame = 1.5 / 60.0;
    // The far tile of the group travels two cells at 0.1 s each after the 0.2 s swap.
    EXPECT_NEAR(levelledUp - swiped, 0.4, frame);
    EXPECT_NEAR(landed - levelledUp, 0.3, frame) << "the drop takes 0.3 s";
}

}  // namespace
}  // namespace quintile::test
