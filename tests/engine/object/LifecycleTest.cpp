/*
 * Pins down the order in which behaviours get their lifecycle calls, from creation through frames
 * to destruction. Probes append entries such as a.Start to a shared journal, and the tests compare
 * that journal, whole or filtered by call name, after each change. Calls for creation and
 * activation show up at once, while Start and the frame calls wait for a harness step, so the
 * tests often clear the journal between phases. One table-driven test changes objects from inside
 * a running Start, to check the pass over behaviours that still wait for theirs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "tests/support/Probe.h"

using engine::GameObject;
using quintile::test::CallsOf;
using quintile::test::Probe;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Runs an action from its Start, the way a screen changes its own tree on its first frame.
class StartAction : public engine::Behaviour {
public:
    // The default empty function lets a component exist without an action; Start has to test for
    // it, since calling an empty std::function throws.
    explicit StartAction(std::function<void()> startAction = {}) : action(std::move(startAction)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<StartAction>(*this); }
    std::function<void()> action;

protected:
    void Start() override {
        if (action) action();
    }
};

class LifecycleTest : public testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the harness: teardown still records calls
    engine::testing::Harness harness;
};

TEST_F(LifecycleTest, ActiveTemplateAwakensDuringInstantiateAndStartsBeforeFirstUpdate) {
    auto prototype = GameObject::CreateDetached("Panel", false);
    prototype->AddComponent<Probe>(&journal, "a");
    prototype->AddComponent<Probe>(&journal, "b");
    EXPECT_THAT(journal, IsEmpty()) << "a template outside the scene gets no calls";

    // Instantiating puts the copy in the scene, and each probe gets Awake and OnEnable together
    // before the next probe's Awake.
    GameObject::Instantiate(*prototype);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    journal.clear();
    harness.Step(0.01f);  // shorter than a fixed step
    // Calls run phase by phase over all behaviours, so b.Start comes before a.Update.
    EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

    journal.clear();
    // The second 0.01 brings the accumulated time to 0.02, which is one fixed step.
    harness.Step(0.01f);
    EXPECT_THAT(CallsOf(journal, "Start"), IsEmpty()) << "Start runs once";
    EXPECT_THAT(CallsOf(journal, "FixedUpdate"), ElementsAre("a.FixedUpdate", "b.FixedUpdate"));
}

TEST_F(LifecycleTest, InactiveTemplateAwakensOnlyWhenFirstActivated) {
    auto prototype = GameObject::CreateDetached("Panel", false);
    prototype->AddComponent<Probe>(&journal, "a");
    // The copy takes over the inactive flag, so its first step passes without a single call; Awake
    // is held back until activation, not lost.
    prototype->SetActive(false);

    GameObject* copy = GameObject::Instantiate(*prototype);
    harness.Step();
    EXPECT_THAT(journal, IsEmpty());

    copy->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_THAT(CallsOf(journal, "Awake"), ElementsAre("a.Awake")) << "the creation step runs once";
    EXPECT_THAT(CallsOf(journal, "OnEnable"), ElementsAre("a.OnEnable", "a.OnEnable"));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesActiveDescendantsAndReactivatingEnablesThem) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden", parent->GetTransform());
    parent->AddComponent<Probe>(&journal, "parent");
    child->AddComponent<Probe>(&journal, "child");
    // Switched off by its own flag before the probe is added, so the parent's changes pass it by:
    // it appears in neither list below.
    hidden->SetActive(false);
    hidden->AddComponent<Probe>(&journal, "hidden");
    harness.Step();

    journal.clear();
    parent->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("parent.OnDisable", "child.OnDisable"));
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    journal.clear();
    harness.Step();
    EXPECT_THAT(journal, IsEmpty()) << "inactive objects get no frame calls";

    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("parent.OnEnable", "child.OnEnable"));
    EXPECT_FALSE(hidden->ActiveInHierarchy());
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndDisablesFirst) {
    GameObject* object = GameObject::Create("Doomed");
    GameObject* child = GameObject::Create("Inner", object->GetTransform());
    object->AddComponent<Probe>(&journal, "outer");
    child->AddComponent<Probe>(&journal, "inner");
    // The id is taken while the object lives, because the pointer may not be used after the frame
    // that destroys it.
    const auto id = object->GetInstanceID();
    harness.Step();

    journal.clear();
    engine::Object::Destroy(object);
    EXPECT_TRUE(engine::Object::IsAlive(id));
    EXPECT_EQ(GameObject::Find("Doomed"), object) << "still found until the frame ends";

    // This step runs the object's last frame and then removes it. Disabling goes from parent to
    // child but OnDestroy from child to parent, so a parent's OnDestroy comes after its child's.
    harness.Step();
    EXPECT_FALSE(engine::Object::IsAlive(id));
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_THAT(CallsOf(journal, "OnDisable"), ElementsAre("outer.OnDisable", "inner.OnDisable"));
    EXPECT_THAT(CallsOf(journal, "OnDestroy"), ElementsAre("inner.OnDestroy", "outer.OnDestroy"));
    EXPECT_THAT(CallsOf(journal, "Update"), ElementsAre("outer.Update", "inner.Update"))
        << "the destroyed object still ran its last frame";
}

TEST_F(LifecycleTest, ObjectsDestroyedInOneFrameGoOnceAndTheSiblingsLeftKeepTheirOrder) {
    GameObject* parent = GameObject::Create("Parent");
    std::vector<GameObject*> children;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        children.push_back(GameObject::Create(name, parent->GetTransform()));
        children.back()->AddComponent<Probe>(&journal, name);
    }
    GameObject* grandchild = GameObject::Create("b1", children[1]->GetTransform());
    grandchild->AddComponent<Probe>(&journal, "b1");
    harness.Step();

    journal.clear();
    // A child and its parent, and a sibling twice.
    for (GameObject* doomed : {grandchild, children[1], children[3], children[3]}) engine::Object::Destroy(doomed);
    // b1 is doomed twice, by itself and through b, and d is listed twice; each must still get a
    // single OnDestroy.
    harness.Step();
    EXPECT_THAT(CallsOf(journal, "OnDestroy"), ElementsAre("b1.OnDestroy", "b.OnDestroy", "d.OnDestroy"));
    std::vector<std::string> left;
    // Names are read from the parent's own list, because the pointers to b and d in the local
    // vector dangle after the step.
    for (const auto& child : parent->Children()) left.push_back(child->name);
    EXPECT_THAT(left, ElementsAre("a", "c", "e"));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    GameObject* object = GameObject::Create("Later");
    const auto id = object->GetInstanceID();
    engine::Object::Destroy(object, 0.5f);
    // A total of 0.45 stays short of the 0.5 delay and 0.55 passes it, so the result does not hang
    // on which frame reaches 0.5 exactly.
    harness.Advance(0.45f);
    EXPECT_TRUE(engine::Object::IsAlive(id));
    harness.Advance(0.1f);
    EXPECT_FALSE(engine::Object::IsAlive(id));
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndEveryOtherBehaviourStillRuns) {
    std::vector<std::string> logged;
    engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
        // Only exceptions are kept, so ordinary log lines cannot upset the exact match at the end.
        if (type == engine::LogType::Exception) logged.push_back(message);
    });
    GameObject* object = GameObject::Create("Mixed");
    object->AddComponent<Probe>(&journal, "first");
    object->AddComponent<Probe>(&journal, "faulty")->throwInUpdate = true;
    object->AddComponent<Probe>(&journal, "last");
    harness.Step();
    harness.Step();

    EXPECT_THAT(CallsOf(journal, "Update"), ElementsAre("first.Update", "faulty.Update", "last.Update", "first.Update",
                                                        "faulty.Update", "last.Update"));
    // Three behaviours over two frames make six: a throw in Update costs the faulty one neither
    // its LateUpdate nor its Update in the next frame.
    EXPECT_THAT(CallsOf(journal, "LateUpdate").size(), 6u);
    EXPECT_THAT(logged, ElementsAre("probe update failed", "probe update failed"));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsFrameCallsButKeepsItsObjectActive) {
    GameObject* object = GameObject::Create("Switch");
    Probe* probe = object->AddComponent<Probe>(&journal, "p");
    harness.Step();
    journal.clear();
    probe->SetEnabled(false);
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("p.OnDisable"));
    probe->SetEnabled(true);
    harness.Step();
    // Filtered, since a full frame also records calls such as p.LateUpdate. The single entry shows
    // that the update skipped while disabled is not made up for later.
    EXPECT_THAT(CallsOf(journal, "Update"), ElementsAre("p.Update"));
}

// The pass over waiting behaviours has to survive a Start that adds, hides or destroys others.
// First is created before Target and Last, so its Start runs while both still wait.
TEST(StartPassTest, StartMayChangeObjectsStillWaitingForTheirStart) {
    enum class Change { Hide, Disable, Destroy, DestroyImmediate, DestroyOwnObject };
    struct Case {
        Change change;
        bool targetStillStarts;
    };
    // Hide, Disable and DestroyImmediate take the target out before its turn, so it gets no Start
    // in this frame. In the last case it is First that goes, and the target is untouched.
    const Case cases[] = {
        {Change::Hide, false},
        {Change::Disable, false},
        {Change::Destroy, true},  // deferred: the target runs its last frame
        {Change::DestroyImmediate, false},
        {Change::DestroyOwnObject, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;  // outlives the harness: teardown still records calls
        engine::testing::Harness local;
        GameObject* target = nullptr;
        Probe* targetProbe = nullptr;
        GameObject* first = GameObject::Create("First");
        // The lambda captures by reference: target and targetProbe are still null here and get
        // their values below, before the step that runs this action.
        first->AddComponent<StartAction>([&] {
            // Made first, so its pending slot is one the stale target slot can hit.
            GameObject::Create("Made")->AddComponent<Probe>(&calls, "made");
            switch (c.change) {
                case Change::Hide:
                    target->SetActive(false);
                    break;
                case Change::Disable:
                    targetProbe->SetEnabled(false);
                    break;
                case Change::Destroy:
                    engine::Object::Destroy(target);
                    break;
                case Change::DestroyImmediate:
                    engine::Object::DestroyImmediate(target);
                    break;
                case Change::DestroyOwnObject:
                    // Removes the object whose Start is running. Keep this the last thing the
                    // action does, since its captures belong to a component that may be gone by
                    // then.
                    engine::Object::DestroyImmediate(first);
                    break;
            }
        });
        target = GameObject::Create("Target");
        targetProbe = target->AddComponent<Probe>(&calls, "target");
        GameObject::Create("Last")->AddComponent<Probe>(&calls, "last");
        local.Step();
        const auto starts = CallsOf(calls, "Start");
        const auto updates = CallsOf(calls, "Update");
        // An enum class has no stream output, so a failure prints the index: 0 for Hide up to 4
        // for DestroyOwnObject.
        const int change = static_cast<int>(c.change);
        EXPECT_EQ(std::count(starts.begin(), starts.end(), "target.Start"), c.targetStillStarts ? 1 : 0) << change;
        // Supersets, because the target's entry differs between cases. What matters is that
        // neither Last nor the object made during the pass is skipped.
        EXPECT_THAT(starts, testing::IsSupersetOf({"last.Start", "made.Start"})) << change;
        EXPECT_THAT(updates, testing::IsSupersetOf({"last.Update", "made.Update"})) << change;

        // Only these two changes leave a live target that still waits for its Start. Both setters
        // are called for either change, and the one that was not needed repeats the present state.
        if (c.change == Change::Hide || c.change == Change::Disable) {
            calls.clear();
            target->SetActive(true);
            targetProbe->SetEnabled(true);
            local.Step();
            EXPECT_THAT(CallsOf(calls, "Start"), ElementsAre("target.Start")) << "waits until shown again " << change;
        }
    }
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstFixedStep) {
    GameObject::Create("Physics")->AddComponent<Probe>(&journal, "p");
    // A frame of 0.05 holds two fixed steps with 0.01 left over; both come after Start, although
    // Start falls in the same frame.
    harness.Step(0.05f);
    EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate", "p.FixedUpdate", "p.Update",
                                     "p.LateUpdate"));
}

}  // namespace
