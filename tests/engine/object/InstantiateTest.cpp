/*
 * Checks that instantiating an object copies its whole tree and leaves the copy independent of the
 * template. A linking component supplies the evidence: its pointers lead to a child, to a
 * component on that child and to an object outside the tree. Cloning copies those pointers as they
 * are, and a second pass through the clone map moves the ones that lead into the tree. Each test
 * makes its harness before its first object.
 */
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/testing/Harness.h"

using engine::GameObject;

namespace {

/// Holds references both inside and outside its own tree.
class Linker : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Linker>(*this); }
    // Clone copies the raw pointers, so until this runs the copy still points into the template's
    // tree. A new reference field needs its own Remap line here, or copies will share the
    // template's target.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(target);
        map.Remap(sibling);
        map.Remap(outside);
    }

    GameObject* target = nullptr;
    Linker* sibling = nullptr;
    GameObject* outside = nullptr;
    int count = 0;
};

TEST(InstantiateTest, CopiesTheTreeAndRemapsReferencesIntoTheCopy) {
    engine::testing::Harness harness;
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    GameObject* parent = GameObject::Create("Holder");
    GameObject* child = GameObject::CreateUI("Title", parent->GetTransform());
    auto* outer = parent->AddComponent<Linker>();
    auto* inner = child->AddComponent<Linker>();
    outer->target = child;
    outer->sibling = inner;
    outer->outside = elsewhere;
    outer->count = 7;
    child->GetRectTransform()->sizeDelta = {300, 80};
    child->SetActive(false);

    GameObject* copy = GameObject::Instantiate(*parent);
    ASSERT_NE(copy, parent);
    EXPECT_EQ(copy->name, "Holder") << "a copy keeps the template's name";
    auto* copiedOuter = copy->GetComponent<Linker>();
    engine::Transform* copiedChild = copy->GetTransform()->Find("Title");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_EQ(copiedOuter->target, copiedChild->GetGameObject());
    EXPECT_EQ(copiedOuter->sibling, copiedChild->GetGameObject()->GetComponent<Linker>());
    EXPECT_EQ(copiedOuter->outside, elsewhere) << "references out of the tree stay";
    EXPECT_EQ(copiedOuter->count, 7);
    EXPECT_FALSE(copiedChild->GetGameObject()->ActiveSelf());
    EXPECT_EQ(copiedChild->GetGameObject()->GetRectTransform()->sizeDelta, engine::Vector2(300, 80));
    EXPECT_NE(copiedOuter->GetInstanceID(), outer->GetInstanceID());
}

TEST(InstantiateTest, ComponentInstantiateReturnsTheMatchingComponentOfTheCopy) {
    engine::testing::Harness harness;
    GameObject* original = GameObject::Create("Tile");
    original->AddComponent<Linker>()->count = 1;
    auto* second = original->AddComponent<Linker>();
    second->count = 2;
    GameObject* parent = GameObject::Create("Board");

    // Both Linkers have the same type, so a count of 2 shows that the copy was matched to the
    // second one and not to the first found by type.
    Linker* copy = GameObject::Instantiate(*second, parent->GetTransform());
    EXPECT_EQ(copy->count, 2);
    EXPECT_EQ(copy->GetGameObject()->Parent(), parent);
}

// The inherited Clone returns a plain Linker; Instantiate answers the mismatch with a Fault
// instead of a copy that lost its type.
class Forgetful : public Linker {};  // does not override Clone

TEST(InstantiateTest, ComponentWithoutItsOwnCloneIsAFault) {
    engine::testing::Harness harness;
    GameObject* original = GameObject::Create("Broken");
    original->AddComponent<Forgetful>();
    EXPECT_THROW(GameObject::Instantiate(*original), engine::Fault);
}

}  // namespace
