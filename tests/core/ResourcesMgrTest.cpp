/*
 * Loads a text and a panel template from a temporary asset folder, then shows that panel twice and
 * hides it. The type is registered by name first, since the template refers to its component by
 * that name. ResourcesMgr returns a new object for each load of the template, while UIManager
 * keeps one panel per name until it is hidden.
 */
#include <gtest/gtest.h>

#include "core/ResourcesMgr.h"
#include "core/UIManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"

namespace {

class Registered : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Registered>(*this); }
};

TEST(ResourcesMgrTest, TemplatesComeBackAsNewCopiesAndPanelsRegisterOnce) {
    engine::ComponentRegistry::Register<Registered>("Registered");
    quintile::test::AssetFolder assets;
    quintile::test::AssetFolder::WriteText(assets.ResourcesFolder() / "Note.txt", "hello");
    quintile::test::AssetFolder::WriteText(assets.ResourcesFolder() / "Prefabs" / "UILayer" / "Shop.json",
                                           R"({"name": "ShopRoot", "components": [{"type": "Registered"}]})");
    // Made after the folder and so destroyed before it, which keeps the files in place for as long
    // as the engine runs.
    engine::testing::Harness harness{assets.Root()};
    auto& resources = ResourcesMgr::GetInstance();
    EXPECT_EQ(resources.Load<engine::TextAsset>("Note").Text(), "hello");
    engine::GameObject* first = resources.Load<engine::GameObject>("Prefabs/UILayer/Shop");
    EXPECT_NE(resources.Load<engine::GameObject>("Prefabs/UILayer/Shop"), first);

    auto& panels = UIManager::GetInstance();
    int shown = 0;
    Registered* panel = nullptr;
    panels.ShowPanel<Registered>("Shop", [&](Registered& shownPanel) {
        ++shown;
        panel = &shownPanel;
    });
    // The callback of a first show may come later than the call, so a frame passes before the
    // panel is used.
    harness.Step();
    ASSERT_NE(panel, nullptr);
    // The panel bears the name it was asked for, not the "ShopRoot" of its template.
    EXPECT_EQ(panel->Name(), "Shop");
    panels.ShowPanel<Registered>("Shop", [&](Registered& again) {
        EXPECT_EQ(&again, panel);
        ++shown;
    });
    // No frame is stepped after the second call, so for a panel already shown the callback has to
    // run inside ShowPanel.
    EXPECT_EQ(shown, 2);
    panels.HidePanel("Shop");
    EXPECT_EQ(panels.GetPanel<Registered>("Shop"), nullptr);
}

}  // namespace
