/*
 * Checks that singletonMono creates its component on first use, on an object named after the type,
 * returns it again while it lives, and makes a new one after its object is destroyed.
 */
#include <gtest/gtest.h>

#include "core/singletonMono.h"
#include "engine/object/Behaviour.h"
#include "engine/testing/Harness.h"

using engine::GameObject;

namespace {

class Relay : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Relay>(*this); }
};

TEST(singletonMonoTest, TheOneComponentLivesOnItsOwnObjectAndIsMadeAgainOnceDestroyed) {
    engine::testing::Harness harness;
    Relay& first = singletonMono<Relay>::GetInstance();
    EXPECT_EQ(&singletonMono<Relay>::GetInstance(), &first);
    GameObject* host = GameObject::Find("Relay");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetComponent<Relay>(), &first);

    // Destroyed at once, so the next call already finds the instance gone. The two addresses are
    // not compared, since the allocator may give the same one out again.
    engine::Object::DestroyImmediate(host);
    Relay& second = singletonMono<Relay>::GetInstance();
    EXPECT_EQ(GameObject::Find("Relay")->GetComponent<Relay>(), &second);
}

}  // namespace
