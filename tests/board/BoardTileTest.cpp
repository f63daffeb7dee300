#include <gtest/gtest.h>

#include "board/Element.h"
#include "board/GameScene.h"
#include "core/EventCenter.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/board/BoardFixture.h"

namespace quintile::test {
namespace {

class TileTest : public BoardTest {
protected:
    TileTest() {
        // Subscribed before the board: it sees the direction before the board's swap clears it.
        EventCenter::GetInstance().AddEventListener<Element*>(
            EXCHANGE_MOVE,
            engine::Delegate<Element*>::Lambda([this](Element* tile) { swipes.push_back(tile->direction); }));
    }

    static engine::PointerEventData At(float x, float y) {
        engine::PointerEventData pointer;
        pointer.position = {x, y};
        return pointer;
    }
    static const engine::GameObject& Overlay(const Element& tile) {
        return *tile.GetTransform()->GetChild(0)->GetGameObject();
    }

    std::vector<std::string> swipes;
};

TEST_F(TileTest, SwipeDirectionNeedsMoreThanThirtyPixelsAndHorizontalWins) {
    struct Case {
        float dx, dy;
        const char* direction;  // empty: no swipe
    };
    const Case cases[] = {{31, 100, "Right"}, {-31, 0, "Left"}, {0, 31, "Up"}, {30, -31, "Down"},
                          {30, 30, ""},       {-30, -30, ""},   {0, 0, ""}};
    OpenRestored(calmBoard);
    for (const Case& c : cases) {
        swipes.clear();
        Element& tile = *board->ElementAt(2, 2);
        tile.OnBeginDrag(At(500, 500));
        tile.OnDrag(At(500 + c.dx, 500 + c.dy));
        const std::vector<std::string> expected =
            *c.direction ? std::vector<std::string>{c.direction} : std::vector<std::string>{};
        EXPECT_EQ(swipes, expected) << c.dx << ", " << c.dy;
        ASSERT_TRUE(Settle());
    }
}

TEST_F(TileTest, OneSwipePerDragAndNoneWhileAChainRuns) {
    OpenRestored(calmBoard);
    Element& tile = *board->ElementAt(3, 0);
    tile.OnBeginDrag(At(500, 500));
    tile.OnDrag(At(440, 500));  // left: the 3 joins the two 3s, a chain starts
    tile.OnDrag(At(380, 500));
    EXPECT_EQ(swipes.size(), 1u);
    Element& other = *board->ElementAt(0, 4);
    other.OnBeginDrag(At(100, 900));
    EXPECT_FALSE(other.isDrag) << "a drag begun while the chain runs does nothing";
    other.OnDrag(At(200, 900));
    EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(TileTest, LevelsShowTheirPictureAndOverlayAndStopAtNineteen) {
    OpenRestored(calmBoard);
    GameModel::GetInstance().GameData().maxLv = 19;  // no new best level on the way
    Element& tile = *board->ElementAt(0, 0);
    struct Step {
        int level;
        bool set;
        int shown;
        const char* overlay;  // empty: hidden
    };
    const Step steps[] = {{12, true, 12, "Element_HighLevel"}, {0, false, 13, "Bot_Y"}, {3, true, 3, ""},
                          {8, true, 8, "Element_HighLevel"},   {19, true, 19, "Bot_Y"}, {0, false, 19, "Bot_Y"}};
    for (const Step& s : steps) {
        tile.LVChange(s.level, s.set);
        EXPECT_EQ(tile.lv, s.shown);
        EXPECT_EQ(tile.image->sprite->Name(), "Element_" + std::to_string(s.shown));
        const engine::GameObject& overlay = Overlay(tile);
        const bool shown = std::string(s.overlay) != "";
        EXPECT_EQ(overlay.ActiveSelf(), shown) << "level " << s.shown;
        if (shown) {
            EXPECT_EQ(overlay.GetComponent<engine::Image>()->sprite->Name(), s.overlay);
        }
    }
}

TEST_F(TileTest, NewBestLevelTagsTheTileFlagsItsAnalyticsOnceAndItsNextLevelUpMakesAGiftPending) {
    GameManager& manager = GameManager::GetInstance();
    manager.switchState = 1;
    OpenRestored(calmBoard);
    Element& tile = *board->ElementAt(1, 1);
    GameModel& model = GameModel::GetInstance();
    tile.LVChange(8, true);
    EXPECT_EQ(model.GameData().maxLv, 8);
    EXPECT_TRUE(tile.giftTag) << "a new best level carries a gift tag";
    EXPECT_FALSE(model.umEvent.lv7 || model.umEvent.lv9) << "level 8 sends nothing";
    tile.LVChange(0, false);  // 9: the tag becomes a pending gift, and the new best tags the tile again
    EXPECT_TRUE(model.umEvent.lv9);
    EXPECT_TRUE(manager.showGift);
    EXPECT_EQ(manager.giftSource, "Chip");
    EXPECT_TRUE(tile.giftTag);
    auto* score = engine::GameObject::Find("Score")->GetComponent<engine::Image>();
    EXPECT_EQ(score->sprite->Name(), "Element_9") << "the best level's picture follows";
}

}  // namespace
}  // namespace quintile::test
