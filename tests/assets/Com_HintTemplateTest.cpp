/*
 * Runs the toast from the project's asset folder through simulated time and checks its text, its
 * pointer behaviour and its motion. Components are registered, and the UI layer and pool root set,
 * before Com_Hint::Show is called.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Com_Hint.h"
#include "core/CoreComponents.h"
#include "core/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "model/GameManager.h"
#include "tests/support/UiScene.h"
#include "text/TextComponents.h"
#include "text/TextPlus.h"

namespace {

using engine::GameObject;

TEST(Com_HintTemplateTest, TheShippedToastShowsItsTextOnATextPlusGlidesToPosAndCatchesNoPointer) {
    engine::testing::Harness harness{std::filesystem::path(QUINTILE_SOURCE_DIR) / "assets"};
    RegisterCoreComponents();
    RegisterTextComponents();
    GameObject* canvas = quintile::test::MakeCanvas();
    GameObject* layer = GameObject::CreateUI("UILayer", canvas->GetTransform());
    GameManager::GetInstance().uiLayer = layer;
    PoolManager::GetInstance().poolRoot = GameObject::CreateUI("Pools", canvas->GetTransform())->GetTransform();

    Com_Hint::Show("No Enough Money", 0.3f);
    ASSERT_EQ(layer->Children().size(), 1u);
    GameObject* toast = layer->Children().front().get();
    const auto* label = toast->GetTransform()->Find("Text")->GetGameObject()->GetComponent<TextPlus>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "No Enough Money");
    // One graphic that takes raycasts is enough to catch a press, so every graphic found is
    // checked, not only the label.
    for (const auto* graphic : toast->GetComponentsInChildren<engine::Graphic>(true)) {
        EXPECT_FALSE(graphic->raycastTarget) << graphic->Name() << " would block the buttons under the toast";
    }

    // "Pos" is a child of the toast, so its world height is read before the glide, while it still
    // marks the destination.
    const float start = toast->GetTransform()->Position().y;
    const float marker = toast->GetTransform()->Find("Pos")->Position().y;
    EXPECT_GT(marker, start) << "the toast glides up";
    harness.Advance(1.0f, 0.01f);
    EXPECT_NEAR(toast->GetTransform()->Position().y, marker, 0.5f);
    // This brings the simulated time to 1.4 s after the toast was shown.
    harness.Advance(0.4f, 0.01f);
    EXPECT_FALSE(toast->ActiveSelf()) << "parked after the glide and the stay";
}

}  // namespace
