#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/MonoManager.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Screen.h"
#include "model/GameManager.h"

using testing::ElementsAre;

namespace {

/// Records its per-frame calls; a few of them change the relay's list while a pass runs.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void Tick() { journal->push_back(name); }
    void TickAndLeave() {
        Tick();
        MonoManager::GetInstance().RemoveUpdateListener({this, &Listener::TickAndLeave});
    }
};

class MonoManagerTest : public testing::Test {
protected:
    std::vector<std::string> journal;
    engine::testing::Harness harness;
    MonoManager& relay = MonoManager::GetInstance();
};

TEST_F(MonoManagerTest, ListenerRemovingItselfRunsOnceAndTheRestOfThePassStillRuns) {
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    relay.AddUpdateListener({&a, &Listener::TickAndLeave});
    relay.AddUpdateListener({&b, &Listener::Tick});
    harness.Step();
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("a", "b", "b"));
}

TEST_F(MonoManagerTest, ListenerAddedDuringAPassFirstRunsInTheNext) {
    Listener late{&journal, "late"};
    bool added = false;
    relay.AddUpdateListener(engine::Delegate<>::Lambda([&] {
        journal.push_back("adder");
        if (!added) relay.AddUpdateListener({&late, &Listener::Tick});
        added = true;
    }));
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("adder"));
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("adder", "adder", "late"));
}

TEST_F(MonoManagerTest, DuplicatesRunTwiceAndOneRemovalLeavesOne) {
    Listener a{&journal, "a"};
    Listener never{&journal, "never"};
    relay.AddUpdateListener({&a, &Listener::Tick});
    relay.AddUpdateListener({&a, &Listener::Tick});
    relay.RemoveUpdateListener({&never, &Listener::Tick});
    harness.Step();
    EXPECT_EQ(journal.size(), 2u);
    relay.RemoveUpdateListener({&a, &Listener::Tick});  // made afresh: equal by object and method
    harness.Step();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(MonoManagerTest, FailingListenerEndsThePassButNotTheNextOne) {
    Listener after{&journal, "after"};
    int calls = 0;
    relay.AddUpdateListener(engine::Delegate<>::Lambda([&] {
        if (++calls == 1) throw engine::Fault("first pass fails");
    }));
    relay.AddUpdateListener({&after, &Listener::Tick});
    harness.Step();
    EXPECT_THAT(journal, ElementsAre());
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("after"));
}

TEST_F(MonoManagerTest, FixedAndLateListsFollowTheirEngineSteps) {
    Listener fixed{&journal, "fixed"};
    Listener late{&journal, "late"};
    relay.AddFixedUpdateListener({&fixed, &Listener::Tick});
    relay.AddLateUpdateListener({&late, &Listener::Tick});
    harness.Step(0.0f);
    journal.clear();
    harness.Step(0.05f);  // two physics steps, one late pass
    EXPECT_THAT(journal, ElementsAre("fixed", "fixed", "late"));
}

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
    relay.designHeight = 1919.0f;
    harness.Step();
    scenes.LoadScene("Main");
    harness.Step();
    harness.Step();
    EXPECT_EQ(&MonoManager::GetInstance(), &relay);
    EXPECT_EQ(MonoManager::GetInstance().designHeight, 1919.0f);
    EXPECT_NE(engine::GameObject::Find("MonoController"), nullptr);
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
