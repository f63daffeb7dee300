/*
 * Follows a scene switch through ScenesMgr by the order of entries in a journal. The scene's
 * builder writes "built" and the callbacks write their own line, so one list shows which came
 * first. A direct load runs its callback inside the call and switches in the next stepped frame.
 * The asynchronous load first sends a percentage per frame through EventCenter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/ScenesMgr.h"
#include "engine/main/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Fault.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"

using testing::ElementsAre;

namespace {

/// A running engine with a scene "Next" whose build is written into the journal.
class ScenesMgrTest : public testing::Test {
protected:
    ScenesMgrTest() {
        harness.GetEngine().Scenes().RegisterScene("Next", [this] {
            journal.push_back("built");
            engine::GameObject::Create("NextRoot");
        });
        // Marks the starting scene: finding it means that the switch has not happened yet.
        engine::GameObject::Create("OldRoot");
    }

    std::vector<std::string> journal;
    engine::testing::Harness harness;
    ScenesMgr& scenes = ScenesMgr::GetInstance();
};

TEST_F(ScenesMgrTest, LoadSceneRunsTheCallbackInTheOldSceneAndSwitchesAtTheEndOfTheFrame) {
    scenes.LoadScene("Next", [this] {
        journal.push_back(engine::GameObject::Find("OldRoot") ? "callback in old scene" : "callback too late");
    });
    // Checked before any frame is stepped, so the callback must have run inside LoadScene.
    EXPECT_THAT(journal, ElementsAre("callback in old scene"));
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("callback in old scene", "built"));
    EXPECT_EQ(engine::GameObject::Find("OldRoot"), nullptr);
    EXPECT_NE(engine::GameObject::Find("NextRoot"), nullptr);
    EXPECT_EQ(harness.GetEngine().Scenes().ActiveSceneName(), "Next");
}

TEST_F(ScenesMgrTest, UnknownSceneIsAFaultAndTheCallbackDoesNotRun) {
    bool called = false;
    EXPECT_THROW(scenes.LoadScene("Nowhere", [&] { called = true; }), engine::Fault);
    // A frame passes after the fault to show that the refused load left no switch or callback
    // waiting.
    harness.Step();
    EXPECT_FALSE(called);
    EXPECT_NE(engine::GameObject::Find("OldRoot"), nullptr);
}

TEST_F(ScenesMgrTest, AsyncLoadCountsTheBarToNinetyOnePerFrameThenCallsBackAndSwitches) {
    std::vector<int> shown;
    // The listener has to be in place before the load begins, because the first value is sent from
    // within LoadSceneAsyn.
    EventCenter::GetInstance().AddEventListener<int>(
        LOAD_BAR_UPDATE, engine::Delegate<int>::Lambda([&](int percent) { shown.push_back(percent); }));
    scenes.LoadSceneAsyn("Next", [this] { journal.push_back("callback"); });
    EXPECT_THAT(shown, ElementsAre(1)) << "the first step runs at once";
    // One value came from the call itself and 89 more come from these frames, which makes 90
    // values ending at 90. The frame after them runs the callback and the switch.
    for (int frame = 0; frame < 89; ++frame) harness.Step();
    ASSERT_EQ(shown.size(), 90u);
    EXPECT_EQ(shown.back(), 90);
    EXPECT_THAT(journal, ElementsAre()) << "the bar is shown at 90 for a frame before the switch";
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("callback", "built"));
    EXPECT_NE(engine::GameObject::Find("NextRoot"), nullptr);
}

}  // namespace
