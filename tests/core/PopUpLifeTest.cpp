/*
 * Opens pop-ups on a hand-built canvas and follows the mask that goes with them. Activating a
 * pop-up runs Awake, which takes the mask, and its first frame runs Start, which begins the
 * scale-in. A click on its button reaches OnClick and starts the close. The first test follows one
 * pop-up through that life, the second ends pop-ups in four ways and counts what is left.
 * GameManager and PoolManager are singletons shared by the tests, so building the scene points
 * them at the new canvas each time.
 */
#include <gtest/gtest.h>

#include "core/BasePanel.h"
#include "core/PoolManager.h"
#include "core/PopUpLife.h"
#include "core/UIManager.h"
#include "engine/scene/SceneManager.h"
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
        // The mask is taken in Awake, so it is already in the layer when SetActive returns; the
        // scale-in waits for Start and so for a stepped frame.
        life.TakeMask(*this);
    }
    void Start() override { life.ScaleIn(); }
    void OnClick(const std::string& name) override {
        if (name == "Close_Btn") life.Close();
    }
};

/// A scene of one canvas with the pop-up layer, the mask template and the pool's root, as the game's
/// scenes give them to the game manager.
class PopUpLifeTest : public ::testing::Test {
protected:
    PopUpLifeTest() {
        // Registered for the scene-change ending, which runs BuildScene a second time. The direct
        // call below makes the first scene without loading one.
        harness.GetEngine().Scenes().RegisterScene("PopUps", [this] { BuildScene(); });
        BuildScene();
    }

    void BuildScene() {
        // The fields are overwritten on a rebuild, so after a scene change the tests look at the
        // new canvas and not at the destroyed one.
        canvas = quintile::test::MakeCanvas();
        layer = GameObject::CreateUI("UILayer", canvas->GetTransform());
        GameObject* maskTemplate = GameObject::CreateUI("Mask", canvas->GetTransform());
        maskTemplate->SetActive(false);
        auto& game = GameManager::GetInstance();
        game.uiLayer = layer;
        game.mask = maskTemplate;
        // The pool outlives the scene, so masks parked under an earlier canvas are dropped before
        // the new canvas becomes its root.
        PoolManager::GetInstance().Clear();
        PoolManager::GetInstance().poolRoot = canvas->GetTransform();
    }

    GameObject* OpenPopup(GameObject* parent) {
        GameObject* popup = GameObject::CreateUI("Popup", parent->GetTransform());
        // Kept inactive while it is put together, so that Awake runs on the finished tree with the
        // button in it.
        popup->SetActive(false);
        popup->AddComponent<Popup>();
        GameObject* close = quintile::test::MakeBox("Close_Btn", popup, {0, 0}, {100, 100});
        close->AddComponent<engine::Image>();
        close->AddComponent<engine::Button>();
        popup->SetActive(true);
        return popup;
    }

    /// Masks on screen, wherever they hang.
    static int ShownMasks(const engine::Transform& under) {
        int shown = 0;
        for (int i = 0; i < under.ChildCount(); ++i) {
            const engine::Transform& child = *under.GetChild(i);
            // An inactive child is skipped with all that hangs below it, so the template and a
            // mask parked inactive in the pool do not count.
            if (!child.GetGameObject()->ActiveSelf()) continue;
            if (child.GetGameObject()->name == "Mask") ++shown;
            shown += ShownMasks(child);
        }
        return shown;
    }

    engine::testing::Harness harness;
    GameObject* canvas = nullptr;
    GameObject* layer = nullptr;
};

TEST_F(PopUpLifeTest, SitsAboveItsMaskScalesInWithOvershootAndClosesGivingTheMaskBack) {
    GameObject* popup = OpenPopup(layer);
    // The button is the one child: the mask is a sibling below the pop-up in the layer, not a part
    // of it.
    ASSERT_EQ(popup->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(layer->GetTransform()->GetChild(0)->Name(), "Mask");
    EXPECT_EQ(layer->GetTransform()->GetChild(1)->GetGameObject(), popup) << "one place above its mask";

    // The peak is kept over the 30 frames because the overshoot is gone by the last one, where the
    // scale has settled at 1.
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        harness.Step();
        largest = std::max(largest, popup->GetTransform()->LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_FLOAT_EQ(popup->GetTransform()->LocalScale().x, 1.0f);

    // Mask and id are read before the click: afterwards the pop-up is destroyed, and its id can
    // still be asked about where its pointer cannot be used.
    GameObject* mask = layer->GetTransform()->GetChild(0)->GetGameObject();
    const auto popupId = popup->GetInstanceID();
    harness.Click("Close_Btn");
    harness.Advance(0.4f);
    EXPECT_FALSE(engine::Object::IsAlive(popupId));
    EXPECT_FALSE(mask->ActiveSelf()) << "the mask went back to its pool";
    // The next request gets the very same object, which shows that the mask was kept for reuse and
    // not replaced by a new copy.
    EXPECT_EQ(GameManager::GetInstance().ShowMask(), mask);
}

// Each leftover mask costs every drawn frame, so none may stay behind whichever way a pop-up goes.
TEST_F(PopUpLifeTest, EveryWayAPopUpGoesGivesItsMaskBackBeforeTheNextFrameIsDrawn) {
    // The scene change has to stay last, since the loop below knows it by its index. The hide case
    // enters the pop-up in panelDic itself, because OpenPopup does not go through the UI manager.
    const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> endings = {
        {"its own close", [](GameObject& popup) { popup.GetComponent<Popup>()->life.Close(); }},
        {"a hide by the UI manager",
         [](GameObject& popup) {
             UIManager::GetInstance().panelDic["Popup"] = popup.GetComponent<Popup>();
             UIManager::GetInstance().HidePanel("Popup");
         }},
        {"its parent destroyed",
         [](GameObject& popup) { engine::Object::Destroy(popup.GetTransform()->Parent()->GetGameObject()); }},
        {"a scene change", [this](GameObject&) { harness.GetEngine().Scenes().LoadScene("PopUps"); }},
    };
    // 800 cycles over four endings give 200 runs of each, taken in turn: cycle 5 has 5 % 4 = 1,
    // the hide by the UI manager.
    constexpr int cycles = 800;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const std::size_t path = static_cast<std::size_t>(cycle) % endings.size();
        const auto& [ending, end] = endings[path];
        GameObject* holder = GameObject::CreateUI("Holder", layer->GetTransform());
        GameObject* popup = OpenPopup(holder);
        harness.Advance(0.1f);
        ASSERT_EQ(ShownMasks(*canvas->GetTransform()), 1) << ending;
        end(*popup);
        // Every ending gets the same 0.35 s, so the animated close has to be finished within that
        // time as well.
        harness.Advance(0.35f);
        ASSERT_EQ(ShownMasks(*canvas->GetTransform()), 0) << ending << ", cycle " << cycle;
        // A close or a hide leaves the holder behind empty, and it is removed here so that holders
        // do not pile up. The other two endings have already taken it away.
        if (GameObject* emptyHolder = GameObject::Find("Holder")) engine::Object::Destroy(emptyHolder);
        // A scene change takes its pool along.
        if (path == endings.size() - 1) continue;
        int parked = 0;
        for (const auto& mask : PoolManager::GetInstance().poolDic["Mask"]) parked += mask ? 1 : 0;
        ASSERT_EQ(parked, 1) << ending << ": one mask, taken and given back each time, never parked twice";
    }
}

}  // namespace
