/*
 * Parses a prefab from inline JSON, instantiates it and checks that the copy's components carry
 * the values written in the template. The root's image is read straight from the copy, while the
 * close button and the title are reached by child name through the transform.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

TEST(BuiltInComponentsTest, TemplateSetsInterfaceFieldsAndButtonTargetPointsIntoTheCopy) {
    engine::testing::Harness harness;
    const auto prefab = engine::Prefab::Parse("Popup", R"({
        "name": "Popup", "rect": {"size": [600, 400]},
        "components": [{"type": "Image", "color": "#FF000080", "imageType": "Filled", "fillMethod": "Horizontal",
                        "fillAmount": 0.25}],
        "children": [
            {"name": "Close_Btn", "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "Popup/Close_Btn"}]},
            {"name": "Title", "components": [{"type": "Text", "text": "Hi", "fontSize": 40, "alignment": "MiddleCenter"}]}
        ]})");
    engine::GameObject* copy = prefab->Instantiate();
    auto* image = copy->GetComponent<engine::Image>();
    // The last hex pair, 80, is 128 in decimal, so the expected alpha is 128 / 255, about 0.502.
    EXPECT_EQ(image->color, (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_EQ(image->type, engine::Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    auto* close = copy->GetTransform()->Find("Close_Btn")->GetGameObject();
    // The path Popup/Close_Btn must resolve to the image beside the button in this copy.
    EXPECT_EQ(close->GetComponent<engine::Button>()->targetGraphic, close->GetComponent<engine::Image>());
    auto* title = copy->GetTransform()->Find("Title")->GetGameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Hi");
    EXPECT_EQ(title->alignment, engine::TextAnchor::MiddleCenter);
}

}  // namespace
