/*
 * Exercises single tweens frame by frame: when the start value is read, how loops, delays and
 * kills end, and what the move, rotate, shake, jump and colour makers write on the way. A tween
 * moves its target as the harness steps, and its handle can still be called after it has ended.
 * Several final values are compared exactly, since a tween must land on its target and not near
 * it. Tests that restart the harness for each case make their targets anew after the restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
using quintile::test::TweenFixture;

namespace {

using TweenTest = TweenFixture;

// An angle read back in [0, 360) as a signed one, so angles near 0 compare.
float Signed(float degrees) {
    // 357 becomes -3 and 45 stays 45. Input must already lie within 0 to 360, as at most one turn
    // is taken off.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

TEST_F(TweenTest, PopUpScaleOvershootsWithOutBackAndEndsOnExactlyOne) {
    Transform& popUp = MakeTransform("PopUp");
    popUp.SetLocalScale(Vector3(0.0f));
    int completed = 0;
    Tween::Scale(&popUp, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ++completed; });
    float highest = 0.0f;
    for (int frame = 0; frame < 36; ++frame) {
        harness.Step();
        highest = std::max(highest, popUp.LocalScale().x);
    }
    // OutBack passes its target on the way, with about 1.088 at half time, so the sampled frames
    // must go above 1.05.
    EXPECT_GT(highest, 1.05f);
    EXPECT_EQ(popUp.LocalScale(), Vector3(1.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ValueTweenReadsItsStartOnceAndEasesWithOutQuadByDefault) {
    float source = 20.0f;
    std::vector<float> written;
    Tween::To([&] { return source; }, [&](float value) { written.push_back(value); }, 100.0f, 1.0f);
    source = 40.0f;  // read when the tween starts, not when it is made
    harness.Advance(0.5f, 0.25f);
    ASSERT_EQ(written.size(), 2u);
    // The start is 40, not 20, and OutQuad at half time is 0.75, so 85 is written.
    EXPECT_FLOAT_EQ(written.back(), 40.0f + 60.0f * 0.75f);
    source = 0.0f;
    harness.Advance(0.5f, 0.25f);
    EXPECT_EQ(written.back(), 100.0f);
}

TEST_F(TweenTest, YoyoPulseGoesThereAndBackForever) {
    Transform& tile = MakeTransform("Tile");
    Tween pulse = Tween::Scale(&tile, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    harness.Step(0.25f);
    harness.Step(0.25f);
    EXPECT_FLOAT_EQ(tile.LocalScale().x, 1.2f);
    harness.Advance(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(tile.LocalScale().x, 1.0f);
    // 11.25 s in all, a quarter second into an upward half of the 1 s cycle, where OutQuad gives
    // 1.15.
    harness.Advance(10.25f);
    EXPECT_GT(tile.LocalScale().x, 1.0f);
    EXPECT_TRUE(pulse.IsActive());
}

TEST_F(TweenTest, CountedLoopsEndOnTheirLastLoop) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // 0 → 10 in 0.2 s, linear, two loops.
    const Case cases[] = {
        {LoopType::Yoyo, 0.1f, 5.0f},    {LoopType::Yoyo, 0.3f, 5.0f},      {LoopType::Yoyo, 0.45f, 0.0f},
        {LoopType::Restart, 0.3f, 5.0f}, {LoopType::Restart, 0.45f, 10.0f},
    };
    // Two loops end at 0.4 s. After that Yoyo rests at 0, where its second loop leads, and Restart
    // at 10; at 0.3 s both are half way through the second loop and read 5.
    for (const Case& c : cases) {
        harness.Restart();
        auto& tile = *engine::GameObject::Create("Tile")->GetTransform();
        int completed = 0;
        Tween::LocalMove(&tile, {10.0f, 0.0f, 0.0f}, 0.2f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
            ++completed;
        });
        harness.Advance(c.at, 0.05f);
        EXPECT_NEAR(tile.LocalPosition().x, c.expected, 1e-4f) << "at " << c.at;
        EXPECT_EQ(completed, c.at >= 0.4f ? 1 : 0) << "at " << c.at;
    }
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    // Both runs kill at a quarter of a linear 0 to 100 move. Plain Kill leaves 25 and calls OnKill
    // alone; Kill(true) writes 100 and calls OnComplete before OnKill.
    for (const bool complete : {false, true}) {
        harness.Restart();
        auto& toast = *engine::GameObject::Create("Toast")->GetTransform();
        std::vector<std::string> calls;
        Tween move = Tween::LocalMove(&toast, {100.0f, 0.0f, 0.0f}, 1.0f)
                         .SetEase(Ease::Linear)
                         .OnComplete([&] { calls.push_back("complete"); })
                         .OnKill([&] { calls.push_back("kill"); });
        harness.Step(0.25f);
        move.Kill(complete);
        harness.Advance(1.0f);
        if (complete) {
            EXPECT_EQ(toast.LocalPosition().x, 100.0f);
            EXPECT_THAT(calls, ::testing::ElementsAre("complete", "kill"));
        } else {
            EXPECT_FLOAT_EQ(toast.LocalPosition().x, 25.0f);
            EXPECT_THAT(calls, ::testing::ElementsAre("kill"));
        }
        EXPECT_FALSE(move.IsActive());
    }
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsItsCurrentLoop) {
    Transform& tile = MakeTransform("Tile");
    int completed = 0;
    Tween pulse = Tween::Scale(&tile, 2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    harness.Step(0.25f);
    harness.Advance(1.0f, 0.25f);  // in the second loop, on the way back
    pulse.Complete();
    // The second Yoyo loop runs from 2 back to 1, so its end is 1, not the tween's target of 2.
    EXPECT_EQ(tile.LocalScale().x, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenEnds) {
    Transform& tile = MakeTransform("Tile");
    Tween empty;
    Tween move = Tween::LocalMove(&tile, {5.0f, 0.0f, 0.0f}, 0.1f);
    Tween copy = move;
    harness.Advance(0.2f);
    for (Tween* handle : {&empty, &move, &copy}) {
        EXPECT_FALSE(handle->IsActive());
        EXPECT_FALSE(handle->IsPlaying());
        // These calls must do nothing on an ended or empty handle. Had Kill(true) reached a live
        // tween, the callback would fail the test.
        handle->SetLoops(3).SetDelay(1.0f).OnComplete([] { FAIL(); }).Kill(true);
    }
    harness.Restart();
    EXPECT_FALSE(move.IsActive()) << "an id from an earlier engine never names a new tween";
    Tween fresh = Tween::LocalMove(engine::GameObject::Create("Other")->GetTransform(), Vector3(1.0f), 1.0f);
    EXPECT_TRUE(fresh.IsActive());
    // Ids must differ across engines; if they were reused, the old handle would control the new
    // tween.
    EXPECT_NE(move.GetId(), fresh.GetId());
    EXPECT_TRUE(logged.empty());
}

TEST_F(TweenTest, DelayWaitsBeforeReadingTheStart) {
    Transform& coin = MakeTransform("Coin");
    Tween move = Tween::LocalMove(&coin, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    harness.Step(0.25f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    // Moved during the wait, so the start is 6 and half way to 10 is 8; a start read at creation
    // would give 5.
    coin.SetLocalPosition({6.0f, 0.0f, 0.0f});
    harness.Step(0.25f);
    harness.Advance(0.5f, 0.25f);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_FLOAT_EQ(coin.LocalPosition().x, 8.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Transform& scaled = MakeTransform("Scaled");
    Transform& unscaled = MakeTransform("Unscaled");
    Tween::LocalMove(&scaled, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Tween::LocalMove(&unscaled, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetUnscaledTime();
    // Game time stops but frames go on, so just the unscaled tween gets its 0.5 s and reaches half
    // way.
    engine::Time::SetTimeScale(0.0f);
    harness.Step(0.25f);
    harness.Step(0.25f);
    EXPECT_EQ(scaled.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.LocalPosition().x, 5.0f);
}

TEST_F(TweenTest, MovesWorkInWorldOrLocalSpace) {
    Transform& board = MakeTransform("Board", {100.0f, 50.0f, 0.0f});
    board.SetLocalScale(Vector3(2.0f));
    Transform& world = MakeTransform("World", Vector3(0.0f), &board);
    Transform& local = MakeTransform("Local", Vector3(0.0f), &board);
    // World 160 under a board at 100 with scale 2 is local (160 - 100) / 2 = 30. LocalMove writes
    // 160 straight into the local position.
    Tween::Move(&world, {160.0f, 50.0f, 0.0f}, 0.3f);
    Tween::LocalMove(&local, {160.0f, 50.0f, 0.0f}, 0.3f);
    harness.Advance(0.35f);
    EXPECT_NEAR(world.Position().x, 160.0f, 1e-3f);
    EXPECT_NEAR(world.LocalPosition().x, 30.0f, 1e-3f);
    EXPECT_EQ(local.LocalPosition(), Vector3(160.0f, 50.0f, 0.0f));
}

TEST_F(TweenTest, RotationsTakeTheShortWayPlusTheStatedTurns) {
    struct Case {
        float from;
        Vector3 to;
        float halfway;  // z at half time, linear
        float end;      // z read back at the end
    };
    // The turn is the shorter way round plus the full turns asked for. From -3, read back as 357,
    // to 3 that is +6 degrees; blending 357 to 3 directly would pass through 180.
    const Case cases[] = {
        {0.0f, {0, 0, 360}, 180.0f, 0.0f},  // a full spin
        {-3.0f, {0, 0, 3}, 0.0f, 3.0f},     // a wobble from -3 (read back as 357) crosses 0
        {90.0f, {0, 0, 0}, 45.0f, 0.0f},
        {0.0f, {0, 0, -3}, -1.5f, -3.0f},
    };
    for (const Case& c : cases) {
        harness.Restart();
        auto& tile = *engine::GameObject::Create("Tile")->GetTransform();
        tile.SetLocalEulerAngles({0.0f, 0.0f, c.from});
        Tween::LocalRotate(&tile, c.to, 1.0f).SetEase(Ease::Linear);
        harness.Advance(0.5f, 0.25f);
        EXPECT_NEAR(Signed(tile.LocalEulerAngles().z), c.halfway, 1e-3f) << c.from << " to " << c.to.z;
        harness.Advance(0.5f, 0.25f);
        EXPECT_NEAR(Signed(tile.LocalEulerAngles().z), c.end, 1e-3f) << c.from << " to " << c.to.z;
    }
}

TEST_F(TweenTest, CardTurnsAboutY) {
    Transform& card = MakeTransform("Card");
    Tween::LocalRotate(&card, {0.0f, 90.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    harness.Step(0.25f);
    EXPECT_NEAR(card.LocalEulerAngles().y, 45.0f, 1e-3f);
    harness.Step(0.25f);
    EXPECT_NEAR(card.LocalEulerAngles().y, 90.0f, 1e-3f);
    // One orientation can be written as several sets of Euler angles, so z is read back too, to
    // see that the turn stayed on y.
    EXPECT_NEAR(Signed(card.LocalEulerAngles().z), 0.0f, 1e-3f);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsExactlyAtItsStart) {
    for (const bool snapping : {false, true}) {
        harness.Restart();
        // These fractions are exact in binary, so adding a whole offset and subtracting the start
        // again loses nothing, which the equality check on snapped offsets needs.
        const Vector3 start{3.25f, -7.5f, 2.0f};
        auto& button = *engine::GameObject::Create("Button")->GetTransform();
        button.SetLocalPosition(start);
        Tween::ShakePosition(&button, 0.5f, {10.0f, 4.0f, 0.0f}, 10, 90.0f, snapping, true);
        bool moved = false;
        for (int frame = 0; frame < 32; ++frame) {
            harness.Step();
            const Vector3 offset = button.LocalPosition() - start;
            // Latches any movement; without it a shake that never moved would pass each bound.
            moved = moved || offset != Vector3(0.0f);
            EXPECT_LE(std::abs(offset.x), 10.0f);
            EXPECT_LE(std::abs(offset.y), 4.0f);
            EXPECT_EQ(offset.z, 0.0f);
            if (snapping) {
                // Snapping rounds the offset, not the position: x may be 4.25 but not 4.
                EXPECT_EQ(offset, glm::round(offset)) << "snapped offsets are whole";
            }
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(button.LocalPosition(), start);
    }
}

TEST_F(TweenTest, JumpHopsByItsPowerAndLandsExactlyOnItsTarget) {
    struct Case {
        float power;
        int jumps;
    };
    const Case cases[] = {{30.0f, 1}, {-0.5f, 1}, {20.0f, 2}};
    for (const Case& c : cases) {
        harness.Restart();
        auto& icon = *engine::GameObject::Create("Icon")->GetTransform();
        icon.SetPosition({10.0f, 20.0f, 0.0f});
        const Vector3 target{210.0f, 420.0f, 0.0f};
        Tween::Jump(&icon, target, c.power, c.jumps, 0.5f).SetEase(Ease::Linear);
        // Half of the first hop: the line's point plus the full power.
        harness.Step(0.25f / static_cast<float>(c.jumps));
        // Share of the straight line covered at the top of the first hop. With two jumps it is
        // 0.25, so x is 60 and y is 120 plus the power of 20.
        const float along = 0.5f / static_cast<float>(c.jumps);
        EXPECT_NEAR(icon.Position().x, 10.0f + 200.0f * along, 1e-3f);
        EXPECT_NEAR(icon.Position().y, 20.0f + 400.0f * along + c.power, 1e-3f);
        harness.Advance(1.0f);
        EXPECT_EQ(icon.Position(), target) << "power " << c.power;
    }
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndColorChangesAll) {
    quintile::test::Swatch& image = MakeSwatch("Image", 1.0f);
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    quintile::test::Swatch& label = MakeSwatch("Label", 1.0f);
    Tween::Fade(&image, 0.0f, 0.2f);
    Tween::Color(&label, {1.0f, 0.0f, 0.0f, 0.5f}, 0.2f).SetEase(Ease::Linear);
    harness.Step(0.1f);
    EXPECT_NEAR(label.color.g, 0.5f, 1e-5f);
    harness.Step(0.1f);
    // Red, green and blue must come through the fade unchanged, and alpha must end on exactly 0.
    EXPECT_EQ(image.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(label.color, (engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
}

TEST_F(TweenTest, MissingTargetsAndSettersAreFaults) {
    engine::WeakRef<Transform> gone = &MakeTransform("Gone");
    engine::Object::DestroyImmediate(gone->GetGameObject());
    // The faults come from the makers themselves: no frame is stepped here.
    EXPECT_THROW(Tween::Scale(static_cast<Transform*>(nullptr), 1.0f, 1.0f), engine::MissingReferenceFault);
    EXPECT_THROW(Tween::Move(gone, Vector3(1.0f), 1.0f), engine::MissingReferenceFault);
    // An empty getter is refused even though the setter works.
    EXPECT_THROW(Tween::To(
                     {}, [](float) {}, 1.0f, 1.0f),
                 engine::Fault);
}

}  // namespace
