/*
 * Steps a whole engine through a scene switch and reads a shared journal to see which lifecycle
 * calls it caused. LoadScene only asks for the switch; the next Step ends the old scene and runs
 * the new scene's builder. A name nobody registered throws from LoadScene itself, with no Step
 * needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "tests/support/Probe.h"

using engine::GameObject;
using quintile::test::Probe;
using testing::ElementsAre;

namespace {

TEST(SceneManagerTest, SwitchAtFrameEndDestroysAllButSurvivorsThenBuildsTheNewScene) {
    std::vector<std::string> journal;
    engine::testing::Harness harness;
    auto& scenes = harness.GetEngine().Scenes();
    scenes.RegisterScene("Main", [&] { GameObject::Create("MainRoot")->AddComponent<Probe>(&journal, "main"); });
    scenes.RegisterScene("Game", [&] { GameObject::Create("GameRoot")->AddComponent<Probe>(&journal, "game"); });

    scenes.LoadScene("Main");
    harness.Step();
    GameObject* relay = GameObject::Create("Relay");
    relay->AddComponent<Probe>(&journal, "relay");
    // The mark has to be set before the switch; MainRoot has none and is destroyed.
    engine::Object::DontDestroyOnLoad(relay);
    harness.Step();

    // Drops Main's and Relay's own Awake calls, so the lists below hold just what the switch
    // caused.
    journal.clear();
    scenes.LoadScene("Game");
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr) << "the old scene lives until the frame ends";
    harness.Step();
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Relay"), relay);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(scenes.ActiveSceneName(), "Game");
    EXPECT_THAT(quintile::test::CallsOf(journal, "OnDestroy"), ElementsAre("main.OnDestroy"));
    EXPECT_THAT(quintile::test::CallsOf(journal, "Awake"), ElementsAre("game.Awake"));
}

TEST(SceneManagerTest, UnknownSceneIsAFault) {
    engine::testing::Harness harness;
    EXPECT_THROW(harness.GetEngine().Scenes().LoadScene("Nowhere"), engine::Fault);
}

}  // namespace
