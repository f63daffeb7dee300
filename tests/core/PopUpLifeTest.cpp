#include <gtest/gtest.h>

#include "core/BasePanel.h"
#include "core/PoolManager.h"
#include "core/PopUpLife.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "model/GameManager.h"
#include "tests/support/UiScene.h"

using engine::GameObject;

namespace {

class Popup : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Popup>(*this); }
    PopUpLife life;

protected:
    void Awake() override {
        BasePanel::Awake();
        life.TakeMask(*this);
    }
    void Start() override { life.ScaleIn(); }
    void OnClick(const std::string& name) override {
        if (name == "Close_Btn") life.Close();
    }
};

TEST(PopUpLifeTest, SitsAboveItsMaskScalesInWithOvershootAndClosesGivingTheMaskBack) {
    engine::testing::Harness harness;
    GameObject* canvas = quintile::test::MakeCanvas();
    GameObject* layer = GameObject::CreateUI("UILayer", canvas->GetTransform());
    GameObject* maskTemplate = GameObject::CreateUI("Mask", canvas->GetTransform());
    maskTemplate->SetActive(false);
    auto& game = GameManager::GetInstance();
    game.uiLayer = layer;
    game.mask = maskTemplate;
    PoolManager::GetInstance().poolRoot = canvas->GetTransform();

    GameObject* popup = GameObject::CreateUI("Popup", layer->GetTransform());
    popup->SetActive(false);
    popup->AddComponent<Popup>();
    GameObject* close = quintile::test::MakeBox("Close_Btn", popup, {0, 0}, {100, 100});
    close->AddComponent<engine::Image>();
    close->AddComponent<engine::Button>();
    popup->SetActive(true);

    ASSERT_EQ(popup->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(layer->GetTransform()->GetChild(0)->Name(), "Mask");
    EXPECT_EQ(layer->GetTransform()->GetChild(1)->GetGameObject(), popup) << "one place above its mask";

    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        harness.Step();
        largest = std::max(largest, popup->GetTransform()->LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_FLOAT_EQ(popup->GetTransform()->LocalScale().x, 1.0f);

    GameObject* mask = layer->GetTransform()->GetChild(0)->GetGameObject();
    const auto popupId = popup->GetInstanceID();
    harness.Click("Close_Btn");
    harness.Advance(0.4f);
    EXPECT_FALSE(engine::Object::IsAlive(popupId));
    EXPECT_FALSE(mask->ActiveSelf()) << "the mask went back to its pool";
    EXPECT_EQ(game.ShowMask(), mask);
}

}  // namespace
