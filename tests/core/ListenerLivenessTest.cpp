/*
 * Shows that a destroyed object which never unsubscribed is no longer called, by the relay's three
 * frame lists or by the event bus. One test body runs once per list, with a parameter that knows
 * how to subscribe a listener and how to make that list run. A separate test does the same for a
 * panel whose relay hooks stay in place. Calls are counted in a global, so the count can still be
 * read after the listener is gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/BasePanel.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

// Shared by all the tests here, so each one sets it to 0 before it counts.
int callsIntoListeners = 0;

/// Subscribes and never unsubscribes. `Hear` touches none of its object's memory, so a call into a
/// destroyed listener shows as a count rather than as chance memory damage.
class ForgetfulListener : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ForgetfulListener>(*this); }
    void Hear() { ++callsIntoListeners; }
};

/// Overrides the hook that takes the relay hooks out and forgets to call the base.
class ForgetfulPanel : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ForgetfulPanel>(*this); }

protected:
    void OnDisable() override {}
    void MyUpdate() override { ++callsIntoListeners; }
    void MyLateUpdate() override { ++callsIntoListeners; }
};

// One tested list: subscribe attaches the listener to it, and raise makes it run exactly once.
struct ListenerList {
    const char* name;
    std::function<void(ForgetfulListener&)> subscribe;
    std::function<void(engine::testing::Harness&)> raise;
};

// GoogleTest finds this overload through the parameter's type and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const ListenerList& list, std::ostream* out) {
    *out << list.name;
}

class ListenerLivenessTest : public testing::TestWithParam<ListenerList> {
protected:
    void SetUp() override {
        callsIntoListeners = 0;
        // The relay's first frame is behind it, so each list runs once per frame from here on.
        MonoManager::GetInstance();
        harness.Step();
    }
    engine::testing::Harness harness;
};

TEST_P(ListenerLivenessTest, ADestroyedListenerThatNeverUnsubscribedIsNotCalled) {
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<ForgetfulListener>();
    GetParam().subscribe(*listener);
    GetParam().raise(harness);
    // Proves that the subscription works. Without it, the last check would also pass for a
    // listener that was never attached.
    ASSERT_EQ(callsIntoListeners, 1);
    // Takes effect at once, so the very next raise already meets a dead listener. The pointer must
    // not be used after this.
    engine::Object::DestroyImmediate(listener->GetGameObject());
    GetParam().raise(harness);
    // The second raise tests the list in whatever state the first one left it after meeting the
    // dead entry.
    GetParam().raise(harness);
    EXPECT_EQ(callsIntoListeners, 1);
}

void Frame(engine::testing::Harness& harness) {
    // A frame of 0.02 s brings one physics step, so the FixedUpdate case counts one call per raise
    // like the others.
    harness.Step(0.02f);
}

// The last argument turns each name into a test name suffix, so names must be unique and made of
// letters, digits or underscores. The bus case raises its event directly and needs no frame.
INSTANTIATE_TEST_SUITE_P(
    RelayAndBus, ListenerLivenessTest,
    testing::Values(
        ListenerList{"Update",
                     [](ForgetfulListener& listener) {
                         MonoManager::GetInstance().AddUpdateListener({&listener, &ForgetfulListener::Hear});
                     },
                     Frame},
        ListenerList{"FixedUpdate",
                     [](ForgetfulListener& listener) {
                         MonoManager::GetInstance().AddFixedUpdateListener({&listener, &ForgetfulListener::Hear});
                     },
                     Frame},
        ListenerList{"LateUpdate",
                     [](ForgetfulListener& listener) {
                         MonoManager::GetInstance().AddLateUpdateListener({&listener, &ForgetfulListener::Hear});
                     },
                     Frame},
        ListenerList{
            "Bus",
            [](ForgetfulListener& listener) {
                EventCenter::GetInstance().AddEventListener(SWITCH_CHANGE, {&listener, &ForgetfulListener::Hear});
            },
            [](engine::testing::Harness&) { EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE); }}),
    [](const testing::TestParamInfo<ListenerList>& list) { return std::string(list.param.name); });

TEST(PanelListenerLivenessTest, APanelThatKeepsItsRelayHooksIsNotCalledOnceDestroyed) {
    engine::testing::Harness harness;
    callsIntoListeners = 0;
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<ForgetfulPanel>();
    harness.Step();
    // One call from MyUpdate and one from MyLateUpdate in the same frame.
    ASSERT_EQ(callsIntoListeners, 2);
    engine::Object::Destroy(panel->GetGameObject());
    harness.Step();
    // Destroy, unlike DestroyImmediate, may let the panel run during the current frame. The
    // baseline is therefore read after that frame, and only later calls count as failures.
    const int callsUntilDestroyed = callsIntoListeners;
    harness.Step();
    harness.Step();
    EXPECT_EQ(callsIntoListeners, callsUntilDestroyed);
}

}  // namespace
