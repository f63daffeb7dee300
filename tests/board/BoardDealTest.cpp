/*
 * Checks how a board comes into being: dealt at random, restored from the saved list, or dealt
 * anew when that list is unusable. GameModel's elementList decides the path, so tests clear it,
 * keep it or replace it before OpenBoard. isLoadMap tells afterwards which path was taken, and
 * hearts and best level confirm it, since a new deal resets them and a restore keeps them.
 */
#include <gtest/gtest.h>

#include "board/Element.h"
#include "board/GameScene.h"
#include "core/JsonMgr.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Image.h"
#include "tests/board/BoardFixture.h"

namespace quintile::test {
namespace {

using DealTest = BoardTest;

TEST_F(DealTest, NewBoardsHaveNoEqualNeighboursAtMostTwoFivesAndOneGiftTagIffAFive) {
    for (int seed = 1; seed <= 80; ++seed) {
        engine::Random::InitState(seed);
        // Without this, the list left by the previous seed would be restored and no new board
        // dealt.
        GameModel::GetInstance().elementList.clear();
        OpenBoard();
        int fives = 0;
        int tags = 0;
        const Element* firstFive = nullptr;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                const Element* tile = board->ElementAt(x, y);
                // Asserted because the tile is dereferenced right after; an expectation would let
                // the test run on with a null pointer.
                ASSERT_NE(tile, nullptr);
                EXPECT_GE(tile->lv, 1);
                EXPECT_LE(tile->lv, 5);
                // An empty neighbour reads as level 0, which no tile has.
                EXPECT_NE(tile->lv, LevelAt(x - 1, y)) << "seed " << seed << " at " << x << "," << y;
                // Looking left and down from every cell covers each neighbouring pair once, so
                // right and up need no check.
                EXPECT_NE(tile->lv, LevelAt(x, y - 1)) << "seed " << seed << " at " << x << "," << y;
                if (tile->lv == 5) {
                    ++fives;
                    // The loops run through y within x, so the first 5 met is the one with the
                    // lowest x, then the lowest y.
                    if (!firstFive) firstFive = tile;
                }
                if (tile->giftTag) ++tags;
            }
        }
        EXPECT_LE(fives, 2) << "seed " << seed;
        // Two fives still give one tag, and a board without a five gives none.
        EXPECT_EQ(tags, fives > 0 ? 1 : 0) << "seed " << seed;
        if (firstFive) {
            EXPECT_TRUE(firstFive->giftTag) << "the first level 5 in x-major order carries the tag";
        }
    }
}

TEST_F(DealTest, NewBoardStartsWithFullHeartsSavesItselfAndShowsTheLevelFivePicture) {
    GameModel& model = GameModel::GetInstance();
    // Both values differ from what a new board must show, so the 5s below prove that dealing set
    // them.
    model.GameData().hp = 2;
    model.GameData().maxLv = 9;
    OpenBoard();
    EXPECT_EQ(model.GameData().hp, 5);
    EXPECT_EQ(model.GameData().maxLv, 5);
    const auto saved = JsonMgr::GetInstance().LoadData<std::vector<ElementData>>("Element_List");
    ASSERT_EQ(saved.size(), 25u);
    EXPECT_EQ(saved, model.elementList);
    for (const ElementData& cell : saved) {
        EXPECT_EQ(board->ElementAt(cell.x, cell.y)->lv, cell.lv);
        EXPECT_EQ(board->ElementAt(cell.x, cell.y)->GetGameObject()->name,
                  "Element_" + std::to_string(cell.x) + "_" + std::to_string(cell.y));
    }
    auto* score = engine::GameObject::Find("Score")->GetComponent<engine::Image>();
    EXPECT_EQ(score->sprite->Name(), "Element_5");
    EXPECT_FALSE(board->isLoadMap);
}

TEST_F(DealTest, SavedBoardComesBackTileForTileWithHeartsAndBestLevelAsStored) {
    GameModel& model = GameModel::GetInstance();
    OpenBoard();
    // A copy, so the comparison after the restart does not depend on the model's own list.
    const std::vector<ElementData> dealt = model.elementList;
    model.GameData().hp = 3;
    model.GameData().maxLv = 8;
    // The restart reads the data folder, so hearts and best level must be on disk before it.
    model.SaveGameData();

    harness.Restart();  // the game starts again on the same data folder
    harness.GetEngine().Scenes().AddSource(engine::SceneSources::FromBundle("scene"));
    OpenBoard();
    EXPECT_TRUE(board->isLoadMap);
    EXPECT_EQ(GameModel::GetInstance().elementList, dealt);
    for (const ElementData& cell : dealt) {
        const Element* tile = board->ElementAt(cell.x, cell.y);
        EXPECT_EQ(tile->lv, cell.lv);
        EXPECT_EQ(tile->giftTag, cell.giftTag);
    }
    EXPECT_EQ(GameModel::GetInstance().GameData().hp, 3);
    EXPECT_EQ(GameModel::GetInstance().GameData().maxLv, 8);
    harness.Advance(0.6f);
    EXPECT_NE(engine::GameObject::Find("TipsLayer"), nullptr) << "a restored board opens with the resume tip";
}

TEST_F(DealTest, SavedListThatDoesNotCoverEachCellOnceIsKeptAsideAndANewBoardDealt) {
    struct Case {
        const char* name;
        std::vector<ElementData> list;
    };
    std::vector<ElementData> duplicate = SavedList({});
    // Levels run from 1 to 3 and differ between neighbours: (0, 0) gets 1, while (1, 0) and (0, 1)
    // get 2. The levels therefore give no reason to reject the list.
    for (auto& cell : duplicate) cell.lv = 1 + (cell.x + cell.y) % 3;
    // The list still has 25 entries, but one cell appears twice and another is missing, so a check
    // of the size alone would accept it.
    duplicate[3] = duplicate[2];
    std::vector<ElementData> offBoard = duplicate;
    // Overwriting entry 3 also removes the repeated cell, which leaves x = 7 as the reason to
    // reject this list.
    offBoard[3] = ElementData(7, 1, 2, false);
    std::vector<ElementData> shortList(duplicate.begin(), duplicate.begin() + 24);
    // Built from a fresh list, so every cell is covered once and the level 0 set below is the only
    // thing wrong.
    std::vector<ElementData> badLevel = SavedList({});
    for (auto& cell : badLevel) cell.lv = 1 + (cell.x + cell.y) % 3;
    badLevel[0].lv = 0;
    const Case cases[] = {{"a cell twice", duplicate},
                          {"a cell off the board", offBoard},
                          {"24 cells", shortList},
                          {"a level 0", badLevel}};
    for (const Case& c : cases) {
        GameModel& model = GameModel::GetInstance();
        model.elementList = c.list;
        model.SaveElementList();
        // One heart beforehand makes the 5 expected below a sign of a new deal.
        model.GameData().hp = 1;
        OpenBoard();
        EXPECT_FALSE(board->isLoadMap) << c.name;
        EXPECT_EQ(model.GameData().hp, 5) << c.name;
        ASSERT_EQ(model.elementList.size(), 25u) << c.name;
        EXPECT_TRUE(std::filesystem::exists(harness.DataDir() / "Element_List.json.bad")) << c.name;
        // Files set aside are deleted after each case; one left over would let the next case's
        // check pass without a new file.
        for (const auto& entry : std::filesystem::directory_iterator(harness.DataDir())) {
            if (entry.path().string().find(".bad") != std::string::npos) std::filesystem::remove(entry.path());
        }
    }
}

}  // namespace
}  // namespace quintile::test
