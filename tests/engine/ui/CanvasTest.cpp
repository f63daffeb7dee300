/*
 * Checks how a root canvas scales with the screen and that the screen size refuses values that are
 * not positive. The scale is the screen height over a design height of 1920, and the canvas size
 * is the screen divided by that scale, while world rectangles stay in screen pixels.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "tests/support/UiScene.h"

using engine::GameObject;
using engine::Vector2;

namespace {

TEST(CanvasTest, ScalesToTheDesignHeightAndMapsTheScreenInPixels) {
    struct Case {
        int width;
        int height;
        float scale;
        Vector2 size;
    };
    // For 1080 by 2400 the scale is 2400 / 1920 = 1.25, so the canvas is 1080 / 1.25 = 864 wide
    // and 1920 high. For 1536 by 2048 it is about 1.067, which gives 1440 by 1920.
    const Case cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},
        {1080, 2400, 1.25f, {864, 1920}},
        {1536, 2048, 2048.0f / 1920.0f, {1440, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::testing::Harness harness;
        GameObject* root = quintile::test::MakeCanvas();
        auto* corner = GameObject::CreateUI("TopRight", root->GetTransform())->GetRectTransform();
        // With anchors and pivot all at (1, 1) the box hangs from the canvas's upper right corner,
        // so its far edges must meet the screen's edges at whatever size is set.
        corner->anchorMin = corner->anchorMax = corner->pivot = {1.0f, 1.0f};
        corner->sizeDelta = {100, 100};
        // Set after the canvas exists: a resized window is followed at once.
        engine::Screen::SetSize(c.width, c.height);

        const auto* canvas = root->GetComponent<engine::Canvas>();
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(canvas->Size().x, c.size.x);
        EXPECT_FLOAT_EQ(canvas->Size().y, c.size.y);
        const engine::Rect screen = root->GetRectTransform()->WorldRect();
        EXPECT_NEAR(screen.x, 0.0f, 1e-3f);
        EXPECT_NEAR(screen.y, 0.0f, 1e-3f);
        EXPECT_NEAR(screen.width, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(screen.height, static_cast<float>(c.height), 1e-2f);
        const engine::Rect top = corner->WorldRect();
        EXPECT_NEAR(top.x + top.width, static_cast<float>(c.width), 1e-2f) << "world units are screen pixels";
        EXPECT_NEAR(top.y + top.height, static_cast<float>(c.height), 1e-2f);
        EXPECT_NEAR(top.width, 100.0f * c.scale, 1e-3f);
    }
}

TEST(CanvasTest, ASizeThatIsNotPositiveIsIgnored) {
    engine::testing::Harness harness;
    engine::Screen::SetSize(720, 1280);
    // Zero and a negative value are tried in one dimension each; 720 by 1280 must remain.
    engine::Screen::SetSize(0, 1280);
    engine::Screen::SetSize(720, -5);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::Height(), 1280);
}

}  // namespace
