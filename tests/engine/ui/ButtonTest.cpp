/*
 * Checks how a signal treats its listeners and how a button tints its graphic, reacts to clicks
 * and is copied. The signal tests call Invoke directly, while the button tests build a box on a
 * canvas and drive it through the harness. Pointer input and setting changes are followed by a
 * Step before the tint is read. Results are gathered in locals declared before the harness, so
 * they outlive it and the listeners can write to them through references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Signal.h"
#include "tests/support/UiScene.h"

using engine::Button;
using engine::GameObject;

namespace {

/// A listener identified by (object, member function), as panels subscribe.
class Panel : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Panel>(*this); }
    void OnClick() { journal->push_back("panel"); }
    std::vector<std::string>* journal = nullptr;
};

TEST(ButtonTest, ListenersRunInOrderFromTheListThatWasCurrentWhenTheCallBegan) {
    std::vector<std::string> journal;
    engine::testing::Harness harness;
    engine::Signal<> signal;
    // Declared ahead of the first listener because that listener captures it by reference; the id
    // is assigned further down, before the first Invoke reads it.
    engine::Signal<>::ListenerId c;
    signal.AddListener([&] {
        journal.push_back("A");
        signal.RemoveListener(c);
        signal.AddListener([&] { journal.push_back("D"); });
    });
    signal.AddListener([&] { journal.push_back("B"); });
    c = signal.AddListener([&] { journal.push_back("C"); });
    signal.Invoke();
    // In this second call the first listener removes an id that is already gone and adds another
    // D, which again has to wait, so a single D is expected.
    signal.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C", "A", "B", "D"}))
        << "removed during a call, C still ran in it; added during it, D waited for the next";
}

TEST(ButtonTest, AMemberListenerIsRemovedByItsPairAndSkippedOnceItsObjectIsGone) {
    std::vector<std::string> journal;
    engine::testing::Harness harness;
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    panel->journal = &journal;
    engine::Signal<> signal;
    signal.AddListener<&Panel::OnClick>(*panel);
    signal.AddListener<&Panel::OnClick>(*panel);
    // The same pair was added twice and this takes away one of the two, so the next Invoke is
    // expected to journal "panel" once.
    signal.RemoveListener<&Panel::OnClick>(*panel);
    signal.RemoveListener<&Panel::OnClick>(*GameObject::Create("Other")->AddComponent<Panel>());  // not added
    signal.Invoke();
    EXPECT_EQ(journal, std::vector<std::string>{"panel"});

    engine::Object::DestroyImmediate(panel->GetGameObject());
    // The remaining subscription still names the destroyed panel; the journal staying at one entry
    // shows that it was passed over.
    signal.Invoke();
    EXPECT_EQ(journal.size(), 1u);
}

TEST(ButtonTest, TheTintFollowsPressAndInteractability) {
    int clicks = 0;
    engine::testing::Harness harness;
    GameObject* object = quintile::test::MakeBox("Ok_Btn", quintile::test::MakeCanvas(), {0, 0}, {200, 100});
    const auto* look = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    harness.Step();
    EXPECT_EQ(look->Tint(), button->normalColor);

    // The centre of the 200 by 100 box at the origin, so the press lands on the button.
    harness.PointerDown({100, 50});
    harness.Step();
    EXPECT_EQ(look->Tint(), button->pressedColor);
    harness.PointerUp({100, 50});
    harness.Step();
    EXPECT_EQ(look->Tint(), button->normalColor);

    button->interactable = false;
    harness.Step();
    EXPECT_EQ(look->Tint(), button->disabledColor);
    harness.Click("Ok_Btn");
    // The one click comes from the press and release above; clicking the disabled button adds
    // none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(look->color, engine::Color::White()) << "the tint leaves the colour to tweens";
}

TEST(ButtonTest, ADestroyedTargetGraphicLeavesTheTintToTheButtonsOwnGraphic) {
    engine::testing::Harness harness;
    GameObject* object = quintile::test::MakeBox("Close_Btn", quintile::test::MakeCanvas(), {0, 0}, {200, 100});
    const auto* own = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<Button>();
    GameObject* icon = quintile::test::MakeBox("Icon", object, {0, 0}, {50, 50});
    button->targetGraphic = icon->AddComponent<engine::Image>();
    harness.Step();

    engine::Object::DestroyImmediate(icon);
    // With the icon gone, the press must tint the image on the button's own object, although
    // targetGraphic was set to the icon's image and never reassigned.
    harness.PointerDown({100, 50});
    harness.Step();
    EXPECT_EQ(own->Tint(), button->pressedColor);
}

TEST(ButtonTest, ACopyKeepsItsSettingsButNotItsListeners) {
    int clicks = 0;
    engine::testing::Harness harness;
    GameObject* canvas = quintile::test::MakeCanvas();
    GameObject* original = quintile::test::MakeBox("Item_1", canvas, {0, 0}, {200, 100});
    auto* look = original->AddComponent<engine::Image>();
    auto* button = original->AddComponent<Button>();
    button->targetGraphic = look;
    button->pressedColor = engine::Color::Black();
    button->onClick.AddListener([&] { ++clicks; });

    GameObject* copy = GameObject::Instantiate(*original, canvas->GetTransform());
    // The copy starts out with the original's position. Moving it to 500 clears the 200 wide
    // original, so the click by name cannot land on the original and count there.
    copy->GetRectTransform()->anchoredPosition = {500, 0};
    copy->name = "Item_2";
    auto* copied = copy->GetComponent<Button>();
    EXPECT_EQ(copied->pressedColor, engine::Color::Black());
    // The reference must follow the copy: it points at the copy's own image, not at the original's
    // look.
    EXPECT_EQ(copied->targetGraphic, copy->GetComponent<engine::Image>());
    harness.Click("Item_2");
    EXPECT_EQ(clicks, 0);
}

}  // namespace
