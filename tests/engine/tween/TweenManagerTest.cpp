/*
 * Covers how tweens end when something other than their own time stops them: KillAll, a destroyed
 * target or a fault in a callback. The tests write callbacks to the fixture's journal, go on
 * stepping and check what was or was not added. KillAll(true) still runs completions, while the
 * loss of a target ends a tween without any callback. The last test fixes the place of the tween
 * step in the frame, between Update and LateUpdate.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
using quintile::test::TweenFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, KillAllStopsEveryTweenWithoutCompleting) {
    Transform& toast = MakeTransform("Toast");
    Transform& button = MakeTransform("Button");
    Tween move = Tween::LocalMove(&toast, {100, 0, 0}, 1.0f).OnComplete([&] { journal.push_back("moved"); });
    Tween pulse = Tween::Scale(&button, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // Parking after a delay: no target, only a wait and a callback.
    Sequence parking = Sequence::Create();
    parking.AppendInterval(0.5f).AppendCallback([&] { journal.push_back("parked"); });
    harness.Advance(0.25f);
    const Vector3 toastAt = toast.LocalPosition();
    const Vector3 buttonAt = button.LocalScale();

    Tweens().KillAll();
    // Passes both the 0.5 s callback and the 1 s end of the move, so anything left alive would
    // show.
    harness.Advance(1.0f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(parking.IsActive());
    EXPECT_EQ(toast.LocalPosition(), toastAt);
    EXPECT_EQ(button.LocalScale(), buttonAt);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TweenManagerTest, KillAllWithCompleteRunsEveryCompletion) {
    Transform& toast = MakeTransform("Toast");
    Transform& button = MakeTransform("Button");
    Tween::LocalMove(&toast, {100, 0, 0}, 1.0f).OnComplete([&] { journal.push_back("moved"); });
    // An endless loop has no last loop to jump to, so completing finishes its current one: the
    // scale lands on 1.2 and the callback runs once.
    Tween::Scale(&button, 1.2f, 0.5f).SetLoops(-1).OnComplete([&] { journal.push_back("pulsed"); });
    Sequence parking = Sequence::Create();
    parking.AppendInterval(0.5f).AppendCallback([&] { journal.push_back("parked"); });
    harness.Step();

    Tweens().KillAll(true);
    EXPECT_EQ(toast.LocalPosition().x, 100.0f);
    EXPECT_EQ(button.LocalScale(), Vector3(1.2f));
    // The check leaves the order between tweens open. The parked callback was not yet due and is
    // run by the completion.
    EXPECT_THAT(journal, UnorderedElementsAre("moved", "pulsed", "parked"));
}

TEST_F(TweenManagerTest, DestroyingATargetKillsItsTweensQuietly) {
    Transform& tile = MakeTransform("Tile");
    Transform& icon = MakeTransform("Icon");
    Transform& coin = MakeTransform("Coin");
    Tween scale = Tween::Scale(&tile, 2.0f, 1.0f)
                      .OnUpdate([&] { journal.push_back("tile update"); })
                      .OnComplete([&] { journal.push_back("tile complete"); })
                      .OnKill([&] { journal.push_back("tile kill"); });
    // A sequence dies with any of its targets, before a callback that would reach them.
    Sequence landing = Sequence::Create();
    landing.Append(Tween::Move(&icon, {10, 0, 0}, 0.2f)).AppendInterval(0.5f).AppendCallback([&] {
        journal.push_back("landed");
    });
    harness.Step();
    journal.clear();
    // A target destroyed at once by its tween's last update never sees the completion.
    int coinCompleted = 0;
    // With zero duration the first step is also the last, so its OnUpdate runs just before
    // completion would.
    Tween drop = Tween::Move(&coin, {0, -10, 0}, 0.0f)
                     .OnUpdate([&coin] { engine::Object::DestroyImmediate(coin.GetGameObject()); })
                     .OnComplete([&] { ++coinCompleted; });

    // Destroy waits for the frame end, so tile's tween can still update in the next Step; the
    // clear after it drops such an entry.
    engine::Object::Destroy(tile.GetGameObject());
    engine::Object::Destroy(icon.GetGameObject());
    harness.Step();  // destroyed at the end of this frame
    journal.clear();
    // Long enough for both the 1 s scale and landing's 0.7 s to have finished if they were still
    // running.
    harness.Advance(1.0f);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(landing.IsActive());
    EXPECT_FALSE(drop.IsActive());
    EXPECT_EQ(coinCompleted, 0);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(logged, IsEmpty());
}

// Destroying the target must make both a tween and a sequence inactive, and a later Kill or
// KillAll must then find nothing to do. OnKill stays silent through both steps; a call at either
// one would land in the journal.
TEST_F(TweenManagerTest, ATweenIsOverTheMomentItsTargetIsDestroyed) {
    struct Case {
        const char* name;
        bool deferred;
        bool killAll;
    };
    const Case cases[] = {
        {"destroyed at once, killed by handle", false, false},
        {"destroyed at once, killed with all", false, true},
        {"destroyed at frame end, killed by handle", true, false},
    };
    for (const Case& c : cases) {
        journal.clear();
        Transform& target = MakeTransform("Target");
        Tween pulse = Tween::Scale(&target, 2.0f, 1.0f).OnKill([&] { journal.push_back("kill"); });
        Sequence chain = Sequence::Create();
        chain.Append(Tween::Move(&target, {5, 0, 0}, 1.0f)).OnKill([&] { journal.push_back("chain kill"); });
        harness.Step();
        // Without this, the inactive checks below would also pass for a tween that never started.
        ASSERT_TRUE(pulse.IsActive()) << c.name;

        if (c.deferred) {
            engine::Object::Destroy(target.GetGameObject());
            harness.Step();
        } else {
            engine::Object::DestroyImmediate(target.GetGameObject());
        }
        EXPECT_FALSE(pulse.IsActive()) << c.name;
        EXPECT_FALSE(chain.IsActive()) << c.name;
        if (c.killAll) {
            Tweens().KillAll();
        } else {
            pulse.Kill();
            chain.Kill();
        }
        EXPECT_THAT(journal, IsEmpty()) << c.name;
    }
}

TEST_F(TweenManagerTest, FaultsInTweenCodeAreLogged) {
    int writes = 0;
    // Throws on its first write; the count stays 1 over the remaining frames because the tween is
    // dropped, not retried.
    Tween broken = Tween::To([] { return 0.0f; },
                             [&](float) {
                                 ++writes;
                                 throw engine::MissingReferenceFault("label gone");
                             },
                             1.0f, 1.0f);
    Sequence steps = Sequence::Create();
    // The first callback throws at 0 s, yet the sequence goes on to the one at 0.1 s.
    steps.AppendCallback([] { throw engine::Fault("step failed"); }).AppendInterval(0.1f).AppendCallback([&] {
        journal.push_back("next step");
    });
    harness.Advance(0.5f);
    EXPECT_EQ(writes, 1) << "a failing setter ends its tween";
    EXPECT_FALSE(broken.IsActive());
    EXPECT_THAT(journal, ElementsAre("next step")) << "a failing callback ends only itself";
    EXPECT_THAT(logged, UnorderedElementsAre("label gone", "step failed"));
}

class Mover : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Mover>(*this); }
    // -1 means not yet called, as the positions here run from 0 to 10.
    float seenInUpdate = -1.0f;
    float seenInLateUpdate = -1.0f;

protected:
    void Update() override {
        // The position is read before the tween is made, and moving_ keeps later frames from
        // making another.
        seenInUpdate = GetTransform()->LocalPosition().x;
        if (!moving_) Tween::LocalMove(GetTransform(), {10, 0, 0}, 0.25f).SetEase(engine::Ease::Linear);
        moving_ = true;
    }
    void LateUpdate() override { seenInLateUpdate = GetTransform()->LocalPosition().x; }

private:
    bool moving_ = false;
};

TEST_F(TweenManagerTest, TweensStepBetweenUpdateAndLateUpdate) {
    auto* mover = GameObject::Create("Mover")->AddComponent<Mover>();
    // Half of 0.25 s, so the linear move reaches 5. Stepping tweens before Update, or starting new
    // ones a frame later, would leave LateUpdate seeing 0.
    harness.Step(0.125f);
    EXPECT_EQ(mover->seenInUpdate, 0.0f);
    EXPECT_FLOAT_EQ(mover->seenInLateUpdate, 5.0f) << "made in Update, stepped by the whole frame before LateUpdate";
}

}  // namespace
