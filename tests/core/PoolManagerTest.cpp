/*
 * Checks how PoolManager hands out and takes back objects, and how AssetBundleMgr remembers
 * bundles. A take reuses the object that has been parked longest or, when none is left, copies the
 * template; a push parks an object under the pool root, at once or after a delay. The delay runs
 * on the tween system, so killing tweens also cancels parking. The bundle test shows that failed
 * loads are remembered just like successful ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/AssetBundleMgr.h"
#include "core/PoolManager.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenManager.h"
#include "model/GameManager.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/UiScene.h"

using engine::GameObject;

namespace {

class PoolManagerTest : public testing::Test {
protected:
    // Sets up both homes of a pooled object: the interface layer for those in use and the pool
    // root for parked ones. The template file must exist before the first take.
    PoolManagerTest() {
        quintile::test::AssetFolder::WriteText(assets.Bundle("prefab") / "Element.json",
                                               R"({"name": "Element", "rect": {"size": [200, 200]}})");
        GameObject* canvas = quintile::test::MakeCanvas();
        GameManager::GetInstance().uiLayer = GameObject::CreateUI("UILayer", canvas->GetTransform());
        pool.poolRoot = GameObject::CreateUI("Pools", canvas->GetTransform())->GetTransform();
    }

    GameObject* Take(const std::string& key) { return pool.GetObj(key); }

    // Declared before the harness, which is built from this folder's root.
    quintile::test::AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    PoolManager& pool = PoolManager::GetInstance();
};

TEST_F(PoolManagerTest, ParkedObjectsComeBackOldestFirstAndEmptyPoolsMakeCopiesUnderTheLayer) {
    GameObject* a = Take("Element");
    GameObject* b = Take("Element");
    GameObject* c = Take("Element");
    EXPECT_EQ(a->name, "Element");
    EXPECT_EQ(a->Parent(), GameManager::GetInstance().uiLayer.Get()) << "no parent given: the interface layer";
    // Parked in another order than they were taken, so the takes below prove that parking order
    // decides and not age. A delay of 0 parks without waiting for a frame.
    for (GameObject* tile : {b, a, c}) pool.PushObj("Element", tile, 0.0f);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->Parent(), pool.poolRoot->GetGameObject());

    EXPECT_EQ(Take("Element"), b);
    EXPECT_EQ(Take("Element"), a);
    EXPECT_EQ(Take("Element"), c);
    EXPECT_TRUE(c->ActiveSelf());
    // All three parked objects are out again, so this take has to make a new copy.
    GameObject* fresh = Take("Element");
    EXPECT_TRUE(fresh != a && fresh != b && fresh != c);
}

TEST_F(PoolManagerTest, DelayedParkHappensOneHundredthEarlyAndNotAtAllWhenTweensAreKilled) {
    GameObject* tile = Take("Element");
    pool.PushObj("Element", tile, 0.5f);
    // A delay of 0.5 s parks at 0.49 s: the tile is still active at 0.48 s and gone at 0.50 s.
    harness.Advance(0.48f, 0.01f);
    EXPECT_TRUE(tile->ActiveSelf());
    harness.Advance(0.02f, 0.01f);
    EXPECT_FALSE(tile->ActiveSelf());

    GameObject* other = Take("Element");
    ASSERT_EQ(other, tile);
    pool.PushObj("Element", other, 0.5f);
    // The pending park is itself a tween and dies with the rest. The object then stays in use,
    // since nothing else will park it.
    engine::ServiceRegistry::Current().Service<engine::TweenManager>().KillAll();
    harness.Advance(1.0f);
    EXPECT_TRUE(other->ActiveSelf());
}

TEST_F(PoolManagerTest, ClearForgetsEveryPoolAndTemplateFormCopiesTheTemplate) {
    GameObject* tile = Take("Element");
    pool.PushObj("Element", tile, 0.0f);
    pool.Clear();
    // Clear drops the parked tile from the pool, so the next take makes a copy instead of
    // returning it.
    EXPECT_NE(Take("Element"), tile);

    GameObject* maskTemplate = GameObject::CreateUI("Mask");
    // This form copies the template it is given, so no Mask file is needed. The template itself is
    // never handed out, the copy keeps its exact name, and curObj points to the object handed out
    // last.
    GameObject* overlay = pool.GetObj("Mask", *maskTemplate, GameManager::GetInstance().uiLayer->GetTransform());
    EXPECT_NE(overlay, maskTemplate);
    EXPECT_EQ(overlay->name, "Mask");
    EXPECT_EQ(pool.curObj.Get(), overlay);
}

TEST_F(PoolManagerTest, TypedTakeHandsTheComponentAndAMissingTemplateIsAFault) {
    EXPECT_THROW(pool.GetObj<engine::RectTransform>("Nothing", [](engine::RectTransform&) {}), engine::Fault);
    engine::RectTransform* given = nullptr;
    // The callback runs before GetObj returns, so the pointer can be checked right away. The width
    // of 200 comes from the template file.
    pool.GetObj<engine::RectTransform>("Element", [&](engine::RectTransform& rect) { given = &rect; });
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->GetRect().width, 200.0f);
}

TEST(AssetBundleMgrTest, BundlesAreCachedByLowerCaseNameAndMissingOnesStayMissing) {
    quintile::test::AssetFolder assets;
    quintile::test::AssetFolder::WriteText(assets.Bundle("audio") / "tap.txt", "x");
    engine::testing::Harness harness{assets.Root()};
    auto& bundles = AssetBundleMgr::GetInstance();
    engine::AssetBundle* audio = bundles.GetAssetBundle("Audio");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(bundles.GetAssetBundle("audio"), audio);
    EXPECT_EQ(bundles.GetAssetBundle("prefab"), nullptr);
    quintile::test::AssetFolder::WriteText(assets.Bundle("prefab") / "Late.txt", "x");
    // The file exists by now, but the earlier failure was cached. Bundles therefore have to be in
    // place before they are first asked for.
    EXPECT_EQ(bundles.GetAssetBundle("prefab"), nullptr) << "a failed load is not tried again";
    // A name that is already cached keeps its bundle, so adding null neither replaces nor clears
    // it.
    bundles.Add("audio", nullptr);
    EXPECT_EQ(bundles.GetAssetBundle("audio"), audio) << "Add keeps the first";
    EXPECT_FALSE(bundles.LoadAssetbundleAsync("").has_value());
}

}  // namespace
