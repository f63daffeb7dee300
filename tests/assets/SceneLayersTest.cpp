// The withdrawal ticker, the top bar and the screen layer of both shipped scenes: what draws over what,
// and where the ticker lies, on a phone of the design's shape and on a tall one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashout/RedeemLayer.h"
#include "core/EventCenter.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "shell/Loading.h"
#include "tests/shell/GameHarness.h"

namespace {

using engine::GameObject;
using testing::IsEmpty;

// One run of the suite: the scene to open and the screen size to open it at.
struct Layout {
    const char* scene;
    int width;
    int height;
};

// Opens one shipped scene at one screen size for each parameter, then compares sibling order and
// world rectangles of the objects in it.
class SceneLayersTest : public testing::TestWithParam<Layout> {
protected:
    // The size is set and measured before the scene opens, so the scene is laid out for this
    // case's screen. The step afterwards runs a frame before anything is compared.
    void SetUp() override {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        Loading::MeasureScreen();
        GameModel::GetInstance().Init();
        GameManager::GetInstance().switchState = 1;
        game.Open(GetParam().scene);
        game.harness.Step();
    }

    // Sibling indices are comparable only between children of one parent; among those, the higher
    // index draws later and so on top. A missing object throws with its name instead of being
    // dereferenced.
    static int Place(const char* name) {
        const GameObject* object = GameObject::Find(name);
        if (!object) throw engine::Fault(std::string("no object ") + name);
        return object->GetTransform()->GetSiblingIndex();
    }

    // Edges may meet or intrude by up to one unit without counting. If a ends at x = 100, a b
    // starting at 99.5 does not overlap, since 100 is not above 100.5, while one starting at 98
    // passes this test and goes on to the others.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        constexpr float touching = 1.0f;
        return a.Max().x > b.x + touching && b.Max().x > a.x + touching && a.Max().y > b.y + touching &&
               b.Max().y > a.y + touching;
    }

    /// The active buttons and labels under `root`, leaving out those under `skipped`.
    static std::vector<const GameObject*> Controls(const GameObject& root, const GameObject* skipped = nullptr) {
        std::vector<const GameObject*> controls;
        const auto add = [&](const GameObject& control) {
            // The walk starts at the control itself, so the skipped object is left out along with
            // its descendants. With a null `skipped` nothing matches, because the loop ends before
            // `up` is null.
            for (const GameObject* up = &control; up; up = up->Parent()) {
                if (up == skipped) return;
            }
            controls.push_back(&control);
        };
        // Buttons and labels are gathered separately, so a button with a label below it gives two
        // entries, each with its own area.
        for (const auto* button : root.GetComponentsInChildren<engine::Button>()) add(*button->GetGameObject());
        for (const auto* label : root.GetComponentsInChildren<engine::Text>()) add(*label->GetGameObject());
        return controls;
    }

    /// Names of the controls among `under` that some area of `over` overlaps.
    static std::vector<std::string> Covered(const std::vector<engine::Rect>& over,
                                            const std::vector<const GameObject*>& under) {
        std::vector<std::string> covered;
        for (const GameObject* control : under) {
            const engine::Rect area = control->GetRectTransform()->WorldRect();
            for (const engine::Rect& top : over) {
                if (Overlap(top, area)) {
                    covered.push_back(control->name);
                    // One overlap is enough; stopping here lists a control once even when several
                    // areas cover it.
                    break;
                }
            }
        }
        return covered;
    }

    // Looks at everything under the ticker's parent except the ticker's own subtree, whose labels
    // lie within the strip and would be reported as covered by it.
    static std::vector<std::string> ControlsUnderTheTicker() {
        const GameObject& ticker = *GameObject::Find("BulletinBar");
        return Covered({ticker.GetRectTransform()->WorldRect()}, Controls(*ticker.Parent(), &ticker));
    }

    quintile::test::GameHarness game;
};

TEST_P(SceneLayersTest, MasksDimTheTickerAndTheTopBarStaysOverTheShop) {
    EXPECT_LT(Place("BulletinBar"), Place("UILayer")) << "a pop-up's mask would leave the ticker bright";
    EXPECT_GT(Place("Top_Up"), Place("UILayer"));

    // The order is checked again with the shop open, since opening a panel could change it.
    GameManager::GetInstance().ShowGameObject("ShopLayer");
    game.harness.Step();
    EXPECT_GT(Place("Top_Up"), Place("UILayer")) << "the shop would hide the player's gold";
    EXPECT_TRUE(game.Faults().empty());
}

TEST_P(SceneLayersTest, TickerCoversNoButtonOrLabelBeforeOrAfterTheRedeemPanel) {
    EXPECT_THAT(ControlsUnderTheTicker(), IsEmpty());
    // The redeem panel, which covers the scene, docks the strip at the bottom when it opens and at the
    // top when it closes.
    for (int move = 0; move < 2; ++move) {
        // Two triggers make the full round trip, so the second check sees the strip after it has
        // returned, not while it is docked for the panel.
        EventCenter::GetInstance().EventTrigger(BULLETINBAR_POS_CHANGE);
        game.harness.Step();
    }
    EXPECT_THAT(ControlsUnderTheTicker(), IsEmpty());
}

TEST_P(SceneLayersTest, TopBarCoversNoControlOfAFullScreenPanel) {
    std::vector<engine::Rect> bar;
    // The bar's areas are taken once, before a panel opens, and serve for all three panels.
    for (const GameObject* control : Controls(*GameObject::Find("Top_Up"))) {
        bar.push_back(control->GetRectTransform()->WorldRect());
    }
    auto& manager = GameManager::GetInstance();
    for (const char* panel : {"QuestLayer", "ShopLayer", "RedeemLayer"}) {
        // The conversion to std::string makes this compare the text; two plain character pointers
        // would compare addresses.
        if (panel == std::string("RedeemLayer")) {
            manager.ShowGameObject<RedeemLayer>(panel, [](RedeemLayer& redeem) { redeem.Init("Amazon"); });
        } else {
            manager.ShowGameObject(panel);
        }
        GameObject* screen = GameObject::Find(panel);
        ASSERT_NE(screen, nullptr) << panel;
        game.harness.Advance(1.0f);
        EXPECT_THAT(Covered(bar, Controls(*screen)), IsEmpty()) << panel;
        // Removed at once, so the next panel is opened and measured without this one in the scene.
        engine::Object::DestroyImmediate(screen);
    }
}

INSTANTIATE_TEST_SUITE_P(BothScenes, SceneLayersTest,
                         testing::Values(Layout{"Main", 1080, 1920}, Layout{"Main", 1080, 2340},
                                         Layout{"Game", 1080, 1920}, Layout{"Game", 1080, 2340}),
                         [](const testing::TestParamInfo<Layout>& shot) {
                             // Gives names such as "Main_1920" and "Game_2340". Width is left out,
                             // so two layouts with the same scene and height would collide, and
                             // GoogleTest requires unique names.
                             return std::string(shot.param.scene) + "_" + std::to_string(shot.param.height);
                         });

}  // namespace
