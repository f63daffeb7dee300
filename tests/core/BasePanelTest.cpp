#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/BasePanel.h"
#include "core/EventCenter.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/UiScene.h"

using engine::GameObject;
using quintile::test::MakeBox;
using testing::ElementsAre;

namespace {

class RecordingPanel : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RecordingPanel>(*this); }
    std::vector<std::string>* journal = nullptr;

protected:
    void OnClick(const std::string& name) override { journal->push_back("click " + name); }
    void MyUpdate() override { journal->push_back("update"); }
    void AddEventListener() override {
        EventCenter::GetInstance().AddEventListener(SWITCH_CHANGE, {this, &RecordingPanel::SwitchChange});
    }
    void RemoveEventListener() override {
        journal->push_back("remove listeners");
        EventCenter::GetInstance().RemoveEventListener(SWITCH_CHANGE, {this, &RecordingPanel::SwitchChange});
    }

private:
    void SwitchChange() { journal->push_back("switch"); }
};

/// Subscribes in both forms, a member and a lambda, and never takes any of them out.
class SubscribingPanel : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SubscribingPanel>(*this); }
    int* heard = nullptr;

protected:
    void AddEventListener() override {
        auto& bus = EventCenter::GetInstance();
        bus.AddEventListener(SWITCH_CHANGE, {this, &SubscribingPanel::Hear});
        bus.AddEventListener<int>(HP_CHANGE, {this, &SubscribingPanel::HearCount});
        bus.AddEventListener(TOPMOST, engine::Delegate<>::Lambda([counter = heard] { ++*counter; }).OwnedBy(this));
    }

private:
    void Hear() { ++*heard; }
    void HearCount(int count) { *heard += count; }
};

class BasePanelTest : public testing::Test {
protected:
    std::vector<std::string> journal;
    engine::testing::Harness harness;
    GameObject* canvas = quintile::test::MakeCanvas();

    GameObject* Button(const char* name, GameObject* parent, engine::Vector2 at) {
        GameObject* object = MakeBox(name, parent, at, {100, 100});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        return object;
    }

    /// Builds the tree inactive, then shows it, so the creation step sees the whole tree.
    RecordingPanel* MakePanel(const std::function<void(GameObject*)>& fill) {
        GameObject* root = MakeBox("Panel", canvas, {0, 0}, {1080, 1920});
        root->SetActive(false);
        fill(root);
        auto* panel = root->AddComponent<RecordingPanel>();
        panel->journal = &journal;
        root->SetActive(true);
        return panel;
    }
};

TEST_F(BasePanelTest, ControlsSharingANameAreFoundByKindAndTheButtonCallsOnClickWithIt) {
    RecordingPanel* panel = MakePanel([&](GameObject* root) { Button("Close_Btn", root, {10, 10}); });
    EXPECT_NE(panel->GetControl<engine::Image>("Close_Btn"), nullptr);
    EXPECT_NE(panel->GetControl<engine::Button>("Close_Btn"), nullptr);
    EXPECT_EQ(panel->GetControl<engine::Text>("Close_Btn"), nullptr);
    EXPECT_EQ(panel->GetControl<engine::Button>("Missing"), nullptr);
    harness.Click("Close_Btn");
    EXPECT_THAT(journal, testing::Contains("click Close_Btn"));
}

TEST_F(BasePanelTest, SameNamedButtonsBothCallOnClickAndTheFirstInHierarchyOrderIsReturned) {
    GameObject* first = nullptr;
    RecordingPanel* panel = MakePanel([&](GameObject* root) {
        GameObject* group = MakeBox("Group", root, {0, 0}, {1080, 600});
        first = Button("Buy_Btn", group, {0, 0});
        Button("Buy_Btn", root, {500, 1000});
    });
    EXPECT_EQ(panel->GetControl<engine::Button>("Buy_Btn"), first->GetComponent<engine::Button>());
    journal.clear();
    harness.PointerDown({550, 1050});
    harness.PointerUp({550, 1050});
    harness.PointerDown({50, 50});
    harness.PointerUp({50, 50});
    harness.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "click Buy_Btn"), 2);
}

TEST_F(BasePanelTest, ButtonUnderAnInactiveObjectAtCreationIsNeverWiredNorIndexed) {
    GameObject* hidden = nullptr;
    RecordingPanel* panel = MakePanel([&](GameObject* root) {
        hidden = MakeBox("Hidden", root, {0, 0}, {300, 300});
        hidden->SetActive(false);
        Button("Later_Btn", hidden, {0, 0});
    });
    hidden->SetActive(true);
    harness.Click("Later_Btn");
    EXPECT_THAT(journal, testing::Not(testing::Contains("click Later_Btn")));
    EXPECT_EQ(panel->GetControl<engine::Button>("Later_Btn"), nullptr);
}

TEST_F(BasePanelTest, RelayHooksStopForGoodOnceThePanelIsHidden) {
    RecordingPanel* panel = MakePanel([](GameObject*) {});
    harness.Step();
    harness.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update"), 2);
    panel->GetGameObject()->SetActive(false);
    harness.Step();
    panel->GetGameObject()->SetActive(true);
    harness.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update"), 2);
}

TEST_F(BasePanelTest, DestroyedPanelRemovesItsListenersOnceAndHearsNoMoreEvents) {
    RecordingPanel* panel = MakePanel([](GameObject*) {});
    EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    engine::Object::Destroy(panel->GetGameObject());
    harness.Step();
    EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "switch"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "remove listeners"), 1);
}

TEST_F(BasePanelTest, DestroyedPanelLeavesNoListenerOnTheBusWhichStaysUsable) {
    int heard = 0;
    GameObject* root = MakeBox("Panel", canvas, {0, 0}, {1080, 1920});
    root->SetActive(false);
    root->AddComponent<SubscribingPanel>()->heard = &heard;
    root->SetActive(true);
    auto& bus = EventCenter::GetInstance();
    int others = 0;
    bus.AddEventListener(SWITCH_CHANGE, engine::Delegate<>::Lambda([&others] { ++others; }));
    bus.EventTrigger(SWITCH_CHANGE);
    bus.EventTrigger<int>(HP_CHANGE, 2);
    bus.EventTrigger(TOPMOST);
    ASSERT_EQ(heard, 4);

    engine::Object::Destroy(root);
    harness.Step();
    EXPECT_EQ(bus.ListenerCount(SWITCH_CHANGE), 1u);
    EXPECT_EQ(bus.ListenerCount(HP_CHANGE), 0u);
    EXPECT_EQ(bus.ListenerCount(TOPMOST), 0u);
    bus.EventTrigger(SWITCH_CHANGE);
    bus.EventTrigger<int>(HP_CHANGE, 2);
    bus.EventTrigger(TOPMOST);
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(others, 2);
}

}  // namespace
