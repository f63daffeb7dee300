/*
 * Runs hint toasts from Com_Hint::Show to their return to the pool, against a template written as
 * JSON into a test asset folder. The fixture builds a canvas with a layer that holds the live
 * toasts and a root for the parked ones, and the harness moves time forward by hand. Tests find
 * toasts by looking at the layer's active children, so a parked toast drops out of the result. The
 * last test builds a new folder and harness for each broken template instead of sharing the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Com_Hint.h"
#include "core/CoreComponents.h"
#include "core/PoolManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/UiScene.h"

using engine::GameObject;

namespace {

class Com_HintTest : public testing::Test {
protected:
    Com_HintTest() {
        RegisterCoreComponents();
        // The template has to be on disk before the first Show. "Pos" lies 300 units above the
        // toast's own origin and is fully transparent: it marks where the glide ends and draws
        // nothing.
        quintile::test::AssetFolder::WriteText(assets.Bundle("prefab") / "Com_Hint.json", R"({
            "name": "Com_Hint", "rect": {"size": [600, 120]}, "components": [{"type": "Com_Hint"}],
            "children": [
                {"name": "Text", "components": [{"type": "Text"}]},
                {"name": "Pos", "rect": {"position": [0, 300]}, "components": [{"type": "Image", "color": "#00000000"}]}
            ]})");
        GameObject* canvas = quintile::test::MakeCanvas();
        layer = GameObject::CreateUI("UILayer", canvas->GetTransform());
        GameManager::GetInstance().uiLayer = layer;
        PoolManager::GetInstance().poolRoot = GameObject::CreateUI("Pools", canvas->GetTransform())->GetTransform();
    }

    // Lists toasts in the layer's child order. The pointers are borrowed from the layer, so they
    // are good only while the toast objects exist.
    std::vector<GameObject*> ActiveToasts() {
        std::vector<GameObject*> toasts;
        for (const auto& child : layer->Children()) {
            if (child->name == "Com_Hint" && child->ActiveSelf()) toasts.push_back(child.get());
        }
        return toasts;
    }

    // Must stay declared above the harness: members are built in declaration order, and the
    // harness takes its root from this folder.
    quintile::test::AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    GameObject* layer = nullptr;
};

TEST_F(Com_HintTest, ToastGlidesToItsMarkerStaysAndParksAfterGlidePlusStay) {
    Com_Hint::Show("No Enough Money", 1.3f);
    ASSERT_EQ(ActiveToasts().size(), 1u);
    GameObject* toast = ActiveToasts()[0];
    const engine::Vector3 start = toast->GetTransform()->Position();
    EXPECT_EQ(toast->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text,
              "No Enough Money");
    // The glide takes 1.0 s and the stay 1.3 s, so parking is due at about 2.3 s. The checks
    // bracket that moment: at 1.0 s the toast has risen 300, at 2.25 s it is still shown, at 2.35
    // s it is gone.
    harness.Advance(1.0f, 0.01f);
    EXPECT_NEAR(toast->GetTransform()->Position().y - start.y, 300.0f, 0.5f);
    harness.Advance(1.25f, 0.01f);
    EXPECT_TRUE(toast->ActiveSelf());
    harness.Advance(0.1f, 0.01f);
    EXPECT_FALSE(toast->ActiveSelf()) << "parked 2.3 s after Init";
}

TEST_F(Com_HintTest, TwoToastsParkAndAreReusedOldestFirstStartingAgainAtTheOrigin) {
    Com_Hint::Show("first", 0.3f);
    Com_Hint::Show("second", 0.3f);
    const std::vector<GameObject*> first = ActiveToasts();
    ASSERT_EQ(first.size(), 2u);
    // 1.5 s is longer than the 1.0 s glide plus the 0.3 s stay, so both toasts are parked by now.
    harness.Advance(1.5f);
    EXPECT_TRUE(ActiveToasts().empty());

    Com_Hint::Show("third", 0.3f);
    const std::vector<GameObject*> again = ActiveToasts();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], first[0]);
    // This object ended its first run 300 units up. Showing it again has to reset the position, or
    // each reuse would start where the last one stopped.
    EXPECT_EQ(again[0]->GetTransform()->LocalPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(again[0]->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text, "third");
}

TEST(Com_HintFaultTest, AToastTemplateWithoutItsControlsFailsTheStepAndLeavesNoToast) {
    struct Case {
        const char* children;
        const char* missing;
    };
    // Controls are found by object name, not by component type: the third case has a Text
    // component under the name "Label" and still fails. It lacks both names, and the expected
    // message shows that "Text" is looked up before "Pos".
    const Case cases[] = {
        {R"({"name": "Pos", "components": [{"type": "Image"}]})", "\"Text\""},
        {R"({"name": "Text", "components": [{"type": "Text"}]})", "\"Pos\""},
        {R"({"name": "Label", "components": [{"type": "Text"}]})", "\"Text\""},
    };
    RegisterCoreComponents();
    for (const Case& c : cases) {
        quintile::test::AssetFolder assets;
        quintile::test::AssetFolder::WriteText(assets.Bundle("prefab") / "Com_Hint.json",
                                               std::string(R"({"name": "Com_Hint", "components": [{"type": "Com_Hint"}],
                                                   "children": [)") +
                                                   c.children + "]}");
        engine::testing::Harness harness{assets.Root()};
        GameObject* layer = GameObject::CreateUI("UILayer", quintile::test::MakeCanvas()->GetTransform());
        GameManager::GetInstance().uiLayer = layer;
        try {
            Com_Hint::Show("Not enough money", 0.3f);
            ADD_FAILURE() << "no fault for a toast without " << c.missing;
        } catch (const engine::Fault& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.missing), std::string::npos) << fault.what();
        }
        harness.Step();
        // A toast that was removed and one left behind inactive both pass; a child that is still
        // active fails.
        for (const auto& child : layer->Children()) EXPECT_FALSE(child->ActiveSelf()) << c.missing;
    }
}

}  // namespace
