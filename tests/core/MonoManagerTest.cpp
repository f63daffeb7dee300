/*
 * Pins down how MonoManager passes engine frames on to its update, fixed update and late update
 * listeners, and how it fits the interface to the screen. In the relay tests listeners write to a
 * shared journal, harness steps play the frames, and the journal shows who ran and in what order.
 * One test loads a scene to prove that the relay and its coroutines live on. The screen test works
 * from a table, with a new harness for each size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/MonoManager.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "model/GameManager.h"
#include "tests/support/JournalListener.h"

using testing::ElementsAre;

namespace {

using quintile::test::JournalListener;

class MonoManagerTest : public quintile::test::JournalTest {
protected:
    MonoManager& relay = MonoManager::GetInstance();
};

TEST_F(MonoManagerTest, ListenerRemovingItselfRunsOnceAndTheRestOfThePassStillRuns) {
    // The callback receives the listener itself, so a can unsubscribe while the pass that called
    // it is still running.
    JournalListener a{&journal, "a", [this](JournalListener& self) {
                          relay.RemoveUpdateListener({&self, &JournalListener::Heard});
                      }};
    JournalListener b{&journal, "b"};
    relay.AddUpdateListener({&a, &JournalListener::Heard});
    relay.AddUpdateListener({&b, &JournalListener::Heard});
    harness.Step();
    harness.Step();
    // Frame one gives a and b, frame two only b. Removing a in the middle of the pass must not
    // make it skip b.
    EXPECT_THAT(journal, ElementsAre("a", "b", "b"));
}

TEST_F(MonoManagerTest, ListenerAddedDuringAPassFirstRunsInTheNext) {
    JournalListener late{&journal, "late"};
    bool added = false;
    relay.AddUpdateListener(engine::Delegate<>::Lambda([&] {
        journal.push_back("adder");
        // Without the flag the adder would subscribe late again in every frame. A listener added
        // during a pass waits for the next one, so late is first heard in frame two.
        if (!added) relay.AddUpdateListener({&late, &JournalListener::Heard});
        added = true;
    }));
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("adder"));
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("adder", "adder", "late"));
}

TEST_F(MonoManagerTest, DuplicatesRunTwiceAndOneRemovalLeavesOne) {
    JournalListener a{&journal, "a"};
    JournalListener never{&journal, "never"};
    relay.AddUpdateListener({&a, &JournalListener::Heard});
    relay.AddUpdateListener({&a, &JournalListener::Heard});
    // Removing a listener that was never added changes nothing: both entries for a still run.
    relay.RemoveUpdateListener({&never, &JournalListener::Heard});
    harness.Step();
    EXPECT_EQ(journal.size(), 2u);
    relay.RemoveUpdateListener({&a, &JournalListener::Heard});  // made afresh: equal by object and method
    harness.Step();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(MonoManagerTest, FailingListenerEndsThePassButNotTheNextOne) {
    JournalListener after{&journal, "after"};
    int calls = 0;
    relay.AddUpdateListener(engine::Delegate<>::Lambda([&] {
        // Only the first call throws, so the second frame shows whether the list survived the
        // failure.
        if (++calls == 1) throw engine::Fault("first pass fails");
    }));
    relay.AddUpdateListener({&after, &JournalListener::Heard});
    // The fault does not come out of Step. It ends this pass before after is reached, and the
    // frame loop carries on.
    harness.Step();
    EXPECT_THAT(journal, ElementsAre());
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("after"));
}

TEST_F(MonoManagerTest, FixedAndLateListsFollowTheirEngineSteps) {
    JournalListener fixed{&journal, "fixed"};
    JournalListener late{&journal, "late"};
    relay.AddFixedUpdateListener({&fixed, &JournalListener::Heard});
    relay.AddLateUpdateListener({&late, &JournalListener::Heard});
    // Gets the opening frame out of the way; its entries are cleared so that only the 0.05 s frame
    // is measured.
    harness.Step(0.0f);
    journal.clear();
    harness.Step(0.05f);  // two physics steps, one late pass
    EXPECT_THAT(journal, ElementsAre("fixed", "fixed", "late"));
}

// Counts once when started and once more per frame, without end. It holds a reference to the
// counter, so the counter must live as long as the routine runs.
engine::Routine CountForever(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame();
    }
}

TEST_F(MonoManagerTest, InstanceAndRoutinesSurviveASceneLoad) {
    auto& scenes = harness.GetEngine().Scenes();
    scenes.RegisterScene("Main", [] { engine::GameObject::Create("MainRoot"); });
    int frames = 0;
    relay.StartCoroutine(CountForever(frames));
    // Differs from the design height of 1920 used below, so a relay created anew by the scene load
    // would be noticed.
    relay.designHeight = 1919.0f;
    harness.Step();
    scenes.LoadScene("Main");
    harness.Step();
    harness.Step();
    EXPECT_EQ(&MonoManager::GetInstance(), &relay);
    EXPECT_EQ(MonoManager::GetInstance().designHeight, 1919.0f);
    EXPECT_NE(engine::GameObject::Find("MonoController"), nullptr);
    // One count from starting the routine and one from each of the three steps, so no frame was
    // lost around the load.
    EXPECT_EQ(frames, 4);
}

}  // namespace

namespace {

TEST(ScreenFitTest, ScalesAndSizesForTallWideAndDesignScreens) {
    struct Case {
        int width, height;
        float groupScale, backgroundScale, fitWidth;
        engine::Vector2 layerSize;
    };
    // The ratio compares the screen with a 1080 x 1920 design. 1080 x 2400 gives 0.8: groups
    // shrink to 0.8, backgrounds grow by 1 / 0.8 = 1.25, and the fit width is 1080 * 0.8 = 864.
    // 1536 x 2048 gives 4/3: groups stay at 1, backgrounds grow by 4/3, and the layer becomes 1080
    // * 4/3 = 1440 wide.
    const Case cases[] = {
        {1080, 2400, 0.8f, 1.25f, 864.0f, {1080, 2400}},
        {1536, 2048, 1.0f, 4.0f / 3.0f, 1080.0f, {1440, 1920}},
        {1080, 1920, 1.0f, 1.0f, 1080.0f, {1080, 1920}},
    };
    for (const Case& c : cases) {
        engine::testing::Harness harness;
        engine::Screen::SetSize(c.width, c.height);
        GameManager::GetInstance().screenRatio =
            static_cast<float>(c.width) * 1920.0f / (static_cast<float>(c.height) * 1080.0f);
        auto& relay = MonoManager::GetInstance();
        auto* group = engine::GameObject::CreateUI("Group");
        auto* background = engine::GameObject::CreateUI("Background");
        auto* layer = engine::GameObject::CreateUI("UILayer");
        // The flag selects the rule: false keeps content inside the screen by shrinking it on tall
        // ones, true enlarges a background until it covers both tall and wide ones.
        relay.ScreenAdaptation(*group->GetTransform(), false);
        relay.ScreenAdaptation(*background->GetTransform(), true);
        relay.SizeChange(*layer->GetRectTransform(), true);
        const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(group->GetTransform()->LocalScale().x, c.groupScale, 1e-4f) << label;
        EXPECT_NEAR(background->GetTransform()->LocalScale().y, c.backgroundScale, 1e-4f) << label;
        EXPECT_NEAR(relay.fitWidth, c.fitWidth, 1e-3f) << label;
        EXPECT_NEAR(layer->GetRectTransform()->GetRect().width, c.layerSize.x, 1e-2f) << label;
        EXPECT_NEAR(layer->GetRectTransform()->GetRect().height, c.layerSize.y, 1e-2f) << label;
    }
}

}  // namespace
