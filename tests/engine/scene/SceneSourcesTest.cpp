/*
 * Loads scenes from JSON files through two sources, a plain folder and a bundle, and steps one
 * frame so the roots exist before they are inspected. The fixture writes the files first, then
 * adds the sources to the running engine. Root names and one cross-root reference show what was
 * built, and a builder registered under a file's name shows which wins.
 */
#include "engine/scene/SceneSources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/TemplateComponents.h"

namespace {

using engine::GameObject;
using engine::SceneSources;
using quintile::test::AssetFolder;
using quintile::test::TestButton;
using quintile::test::TestImage;

// Two top-level objects; the first refers to an object of the second.
constexpr const char* mainScene = R"([
  {"name": "Canvas", "rect": {}, "children": [
    {"name": "Start", "components": [{"type": "TestButton", "target": "Pools/Icon"}]}
  ]},
  {"name": "Pools", "children": [{"name": "Icon", "components": [{"type": "TestImage"}]}]}
])";

class SceneSourcesTest : public testing::Test {
protected:
    void SetUp() override {
        quintile::test::RegisterTemplateComponents();
        AssetFolder::WriteText(assets.Bundle("scene") / "Main.json", mainScene);
        AssetFolder::WriteText(assets.Root() / "Loading.json", R"({"name": "LoadingRoot"})");
        scenes.AddSource(SceneSources::FromFolder(assets.Root()));
        scenes.AddSource(SceneSources::FromBundle("scene"));
    }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* root : GameObject::SceneRoots()) names.push_back(root->name);
        return names;
    }

    // Members are built in this order: the folder must exist before the harness takes its root,
    // and scenes refers into the harness.
    AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    engine::SceneManager& scenes = harness.GetEngine().Scenes();
};

TEST_F(SceneSourcesTest, SceneFromABundleBuildsEveryRootWithReferencesBetweenThem) {
    scenes.LoadScene("Main");
    harness.Step();
    EXPECT_EQ(scenes.ActiveSceneName(), "Main");
    EXPECT_THAT(RootNames(), testing::ElementsAre("Canvas", "Pools"));
    const auto* start = GameObject::Find("Start")->GetComponent<TestButton>();
    // The path Pools/Icon leads into the second root, so references must be resolved across roots,
    // not within the one being read.
    EXPECT_EQ(start->target, GameObject::Find("Icon")->GetComponent<TestImage>());
}

TEST_F(SceneSourcesTest, SceneFromAFolderAndBuildersStillWork) {
    scenes.LoadScene("Loading");
    harness.Step();
    EXPECT_THAT(RootNames(), testing::ElementsAre("LoadingRoot"));

    scenes.RegisterScene("Main", [] { GameObject::Create("Built"); });
    scenes.LoadScene("Main");
    harness.Step();
    EXPECT_THAT(RootNames(), testing::ElementsAre("Built")) << "a registered builder comes before the sources";

    // Neither builder nor source knows Game: HasScene just answers no, while LoadScene throws.
    EXPECT_FALSE(scenes.HasScene("Game"));
    EXPECT_THROW(scenes.LoadScene("Game"), engine::Fault);
}

}  // namespace
