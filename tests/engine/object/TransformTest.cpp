/*
 * Checks how local transform values turn into world values and back, through parents, rotations,
 * sibling order and anchored rectangles. The tests set values on small trees, read derived ones
 * back and compare them with results worked out by hand. Positions go through a helper with a
 * tolerance of 0.001 per axis, while the wheel angles must match exactly. World values follow the
 * parent's present state: resizing a layer moves its anchored child with no call in between.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/testing/Harness.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TransformTest : public testing::Test {
protected:
    engine::testing::Harness harness;
};

TEST_F(TransformTest, WorldPositionFollowsParentScaleRotationAndPosition) {
    GameObject* root = GameObject::Create("Root");
    root->GetTransform()->SetLocalPosition({100, 50, 0});
    root->GetTransform()->SetLocalScale({2, 2, 1});
    root->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    child->GetTransform()->SetLocalPosition({10, 0, 0});

    // From the inside out: 10 times scale 2 is 20 along x, the 90 degree turn puts it on y, and
    // the root's position adds (100, 50), which gives (100, 70).
    ExpectNear(child->GetTransform()->Position(), {100, 70, 0});
    // The inverse way: a world position equal to the root's must come out as a local zero.
    child->GetTransform()->SetPosition({100, 50, 0});
    ExpectNear(child->GetTransform()->LocalPosition(), {0, 0, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    // Angles outside the range come back shifted by a whole turn: -90 + 360 = 270 and 370 - 360 =
    // 10. The last case turns all three axes, so it fails if writing and reading disagree on the
    // order of rotations.
    const Case cases[] = {{{0, 0, -90}, {0, 0, 270}},
                          {{0, 0, 370}, {0, 0, 10}},
                          {{0, 180, 0}, {0, 180, 0}},
                          {{30, 45, 60}, {30, 45, 60}}};
    GameObject* object = GameObject::Create("Spin");
    for (const Case& c : cases) {
        object->GetTransform()->SetLocalEulerAngles(c.set);
        ExpectNear(object->GetTransform()->LocalEulerAngles(), c.read);
    }
}

TEST_F(TransformTest, AnglesOnAndNextToEveryThirtyDegreesReadBackExactlyAsSet) {
    // A wheel's stop sector is the angle over 30 degrees: a read-back a hair short lands one sector early.
    GameObject* wheel = GameObject::Create("Wheel");
    for (int sector = 0; sector <= 12; ++sector) {
        // Quarter degrees are exact in a float, so the sums below carry no rounding and an exact
        // comparison is fair.
        for (const float offset : {-0.25f, 0.0f, 0.25f}) {
            const float angle = static_cast<float>(sector * 30) + offset;
            // Wraps into 0 up to but not including 360: -0.25 becomes 359.75, 360 becomes 0 and
            // 360.25 becomes 0.25. One turn is enough, as the angles run from -0.25 to 360.25.
            const float wrapped = angle < 0.0f ? angle + 360.0f : (angle >= 360.0f ? angle - 360.0f : angle);
            for (int axis = 0; axis < 3; ++axis) {
                Vector3 set{0.0f};
                set[axis] = angle;
                wheel->GetTransform()->SetLocalEulerAngles(set);
                EXPECT_EQ(wheel->GetTransform()->LocalEulerAngles()[axis], wrapped)
                    << "axis " << axis << " set " << angle;
            }
        }
    }
}

TEST_F(TransformTest, SetParentKeepsWorldPositionOrLocalValues) {
    GameObject* a = GameObject::Create("A");
    a->GetTransform()->SetLocalPosition({100, 0, 0});
    a->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    GameObject* moving = GameObject::Create("Moving");
    moving->GetTransform()->SetLocalPosition({40, 40, 0});

    // Keeping the world position makes the local values absorb the parent: (40 - 100) / 0.5 =
    // -120, 40 / 0.5 = 80, and the scale becomes 1 / 0.5 = 2.
    moving->GetTransform()->SetParent(a->GetTransform(), true);
    ExpectNear(moving->GetTransform()->Position(), {40, 40, 0});
    ExpectNear(moving->GetTransform()->LocalScale(), {2, 2, 1});

    // Now the local values are kept, so the -120 and 80 from the step before become the world
    // position.
    moving->GetTransform()->SetParent(nullptr, false);
    ExpectNear(moving->GetTransform()->Position(), {-120, 80, 0});
}

TEST_F(TransformTest, SiblingOrderAndLookups) {
    GameObject* parent = GameObject::Create("Parent");
    for (const char* name : {"A", "B", "C"}) GameObject::Create(name, parent->GetTransform());
    engine::Transform* t = parent->GetTransform();
    // The order becomes C, A, B, which puts A at index 1; moving C to the end restores A, B, C.
    t->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(t->GetChild(0)->Name(), "C");
    EXPECT_EQ(t->GetChild(1)->GetSiblingIndex(), 1);
    t->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(t->GetChild(2)->Name(), "C");
    EXPECT_EQ(t->GetChild(3), nullptr);
    GameObject::Create("Deep", t->Find("B"));
    EXPECT_EQ(t->Find("B/Deep")->Name(), "Deep");
    EXPECT_EQ(t->Find("B/Missing"), nullptr);
    // Deep sits under B, so the count of direct children stays at 3.
    EXPECT_EQ(t->ChildCount(), 3);
}

TEST_F(TransformTest, RectTransformPlacesByAnchorsAndKeepsAnchoredPositionWhenParentResizes) {
    GameObject* layer = GameObject::CreateUI("Layer");
    auto* layerRect = layer->GetRectTransform();
    layerRect->pivot = {0, 0};
    layerRect->sizeDelta = {1080, 1920};
    GameObject* top = GameObject::CreateUI("Top", layerRect);
    auto* topRect = top->GetRectTransform();
    topRect->anchorMin = {0.5f, 1};
    topRect->anchorMax = {0.5f, 1};
    topRect->anchoredPosition = {0, -100};
    // The anchor at half the width and full height is (540, 1920), and the offset of -100 gives
    // 1820. At height 2400 the same offset gives 2300.
    ExpectNear(top->GetTransform()->Position(), {540, 1820, 0});

    layerRect->sizeDelta = {1080, 2400};
    ExpectNear(top->GetTransform()->Position(), {540, 2300, 0});

    GameObject* stretch = GameObject::CreateUI("Stretch", layerRect);
    auto* stretchRect = stretch->GetRectTransform();
    stretchRect->anchorMin = {0, 0};
    stretchRect->anchorMax = {1, 1};
    // With anchors at opposite corners, sizeDelta is added to the parent's size: 1080 - 80 = 1000
    // wide and 2400 + 0 high.
    stretchRect->sizeDelta = {-80, 0};
    EXPECT_EQ(stretchRect->GetRect().Size(), Vector2(1000, 2400));
    stretchRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(stretchRect->GetRect().width, 500);

    GameObject* bar = GameObject::CreateUI("Bar", layerRect);
    auto* barRect = bar->GetRectTransform();
    // The inset is measured down from the layer's top edge: 2400 - 20 = 2380 for the bar's upper
    // edge.
    barRect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 200);
    EXPECT_FLOAT_EQ(barRect->WorldRect().Max().y, 2380);
    EXPECT_FLOAT_EQ(barRect->WorldRect().height, 200);
}

}  // namespace
