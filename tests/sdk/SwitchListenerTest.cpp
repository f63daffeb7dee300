#include "sdk/SwitchListener.h"

#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "model/GameManager.h"
#include "sdk/SdkComponents.h"

namespace {

class SwitchListenerTest : public testing::Test {
protected:
    SwitchListenerTest() {
        RegisterSdkComponents();
        prefab = engine::Prefab::Parse("MainScene", R"({
            "name": "MainScene", "children": [
                {"name": "Cash_Btn", "components": [{"type": "SwitchListener"}]},
                {"name": "Redeem_Btn", "components": [{"type": "SwitchListener"}]}
            ]})");
        screen = prefab->Instantiate();
    }

    engine::GameObject* Child(const char* name) { return screen->GetTransform()->Find(name)->GetGameObject(); }
    void Report(int switchState) {
        GameManager::GetInstance().switchState = switchState;
        EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    }

    engine::testing::Harness harness;
    std::unique_ptr<engine::Prefab> prefab;
    engine::GameObject* screen = nullptr;
};

TEST_F(SwitchListenerTest, ObjectKeepsItsTemplateLookUntilTheFirstChangeThenShowsOnlyWhileOn) {
    engine::GameObject* button = Child("Cash_Btn");
    EXPECT_TRUE(button->ActiveSelf()) << "the switch is not looked at on creation";
    const std::pair<int, bool> reports[] = {{0, false}, {1, true}, {-1, false}, {1, true}, {1, true}};
    for (const auto& [state, shown] : reports) {
        Report(state);
        EXPECT_EQ(button->ActiveSelf(), shown) << "switchState " << state;
    }
}

TEST_F(SwitchListenerTest, DestroyedListenerLeavesTheBusAndTheOthersStillFollow) {
    engine::Object::DestroyImmediate(Child("Cash_Btn"));  // a listener left behind would touch freed memory
    Report(0);
    EXPECT_FALSE(Child("Redeem_Btn")->ActiveSelf());
    Report(1);
    EXPECT_TRUE(Child("Redeem_Btn")->ActiveSelf());
}

}  // namespace
