/*
 * Checks the airdrop's flight, first as plain arithmetic and then as a layer running in a reward
 * scene. PlaceWaypoints turns a start x, a start height and the markers' template positions into
 * the points to fly through. The scene tests open the layer through GameManager, move the harness
 * clock, and count the event that tells the rest of the game the airdrop has gone.
 */
#include "rewards/AirDropLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/EventCenter.h"
#include "tests/rewards/RewardScene.h"

namespace {

using engine::Vector2;
using quintile::test::RewardScene;

class AirDropLayerTest : public RewardScene {
protected:
    AirDropLayerTest() {
        // The listener is added before any layer opens, so the count covers the whole test.
        GameManager::GetInstance().switchState = 1;
        EventCenter::GetInstance().AddEventListener(AGAIN_SHOW_AIRDROP,
                                                    engine::Delegate<>::Lambda([count = gone] { ++*count; }));
    }
    // Shared with the listener: a layer still flying when the fixture goes raises the event from teardown.
    std::shared_ptr<int> gone = std::make_shared<int>(0);
};

TEST_F(AirDropLayerTest, WaypointsZigZagDownAwayFromTheStartSideAndStayInsideTheEdges) {
    struct Case {
        float startX;
        std::vector<Vector2> own;
        std::vector<Vector2> placed;
    };
    // The start height is 800 in each row, so the first point lies at 600. In the fourth row the
    // second template is 420, 500: another 150 to the right would give 570, past 540, and the
    // expected point lies 150 to the left and 50 down, at 270, 450. The third turns the other way
    // too, from -400, 300 to -200, 100.
    const Case cases[] = {
        // From the right (x = 0 counts as the right): 200 left and down, then 150 right and 50 down.
        {0.0f, {{0, 0}, {0, 0}, {0, 0}}, {{-200, 600}, {-50, 550}, {-250, 350}}},
        {300.0f, {{0, 0}, {0, 0}}, {{100, 600}, {250, 550}}},
        {-300.0f, {{0, 0}, {0, 0}, {0, 0}}, {{-100, 600}, {-250, 550}, {-50, 350}}},
        // A step past ±540 starts from the waypoint's own template position instead.
        {100.0f, {{0, 0}, {420, 500}, {-400, 300}}, {{-100, 600}, {270, 450}, {-200, 100}}},
        {-100.0f, {{0, 0}, {-420, 500}, {400, 300}}, {{100, 600}, {-270, 450}, {200, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        const std::vector<Vector2> placed = AirDropLayer::PlaceWaypoints(c.startX, 800.0f, c.own);
        // Has to stop the test on a mismatch, since the loop indexes both vectors by the same
        // count.
        ASSERT_EQ(placed.size(), c.placed.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_FLOAT_EQ(placed[i].x, c.placed[i].x) << i;
            EXPECT_FLOAT_EQ(placed[i].y, c.placed[i].y) << i;
        }
    }
}

TEST_F(AirDropLayerTest, TheShippedMarkersKeepTheFlightOverTheBoardFromEveryStart) {
    GameManager::GetInstance().ShowGameObject("AirDropLayer");
    // Read before the first frame places the markers.
    std::vector<Vector2> own;
    for (const auto& marker : Find("Pos")->Children()) {
        const engine::Vector3 at = marker->GetTransform()->LocalPosition();
        own.push_back({at.x, at.y});
    }
    const float giftY = Find("Gift")->GetTransform()->LocalPosition().y;
    // The board's well on the design screen, in the layer's units: 860 square, 40 below the middle.
    constexpr float boardTop = 390.0f;
    // Half of 860 is 430; moved down by 40, the edges lie at 390 and -470.
    constexpr float boardBottom = -470.0f;
    for (const float startX : {-540.0f, -300.0f, 0.0f, 300.0f, 540.0f}) {
        SCOPED_TRACE(startX);
        // Holds the previous point, so the first jump is measured from the start itself.
        float x = startX;
        for (const Vector2& waypoint : AirDropLayer::PlaceWaypoints(startX, giftY, own)) {
            EXPECT_LE(std::abs(waypoint.x - x), 200.0f) << "a sideways jump";
            EXPECT_LE(std::abs(waypoint.x), 540.0f);
            EXPECT_LE(waypoint.y, boardTop);
            EXPECT_GE(waypoint.y, boardBottom);
            x = waypoint.x;
        }
    }
}

TEST_F(AirDropLayerTest, TheFlightEndsAfterItsWaypointsAndTheBoardHearsOfIt) {
    GameManager::GetInstance().ShowGameObject("AirDropLayer");
    harness.Step();
    const int waypoints = Find("Pos")->GetTransform()->ChildCount();
    EXPECT_EQ(layer->GetTransform()->GetChild(0)->Name(), "AirDropLayer") << "behind every other screen";
    EXPECT_FALSE(Control<engine::Image>("Mask").raycastTarget) << "the board stays playable under it";
    // Each leg takes 1.7 seconds. With three markers the flight would last 5.1, so the layer is
    // looked at around 5.0, still open, and again around 5.2, when it has closed and raised its
    // event once.
    harness.Advance(1.7f * static_cast<float>(waypoints) - 0.1f);
    EXPECT_EQ(OpenCount("AirDropLayer"), 1);
    EXPECT_EQ(*gone, 0);
    harness.Advance(0.2f);
    EXPECT_EQ(OpenCount("AirDropLayer"), 0);
    EXPECT_EQ(*gone, 1);
}

TEST_F(AirDropLayerTest, TappingTheGiftOpensTheGiftBoxAndEndsTheAirdrop) {
    GameManager::GetInstance().ShowGameObject("AirDropLayer");
    // One second is still within the first leg, so it is the tap that ends the airdrop and not the
    // end of the flight.
    harness.Advance(1.0f);
    harness.Click("Gift");
    harness.Step();
    EXPECT_EQ(OpenCount("AirDropLayer"), 0);
    EXPECT_EQ(OpenCount("GiftBox"), 1);
    EXPECT_EQ(*gone, 1);
}

}  // namespace
