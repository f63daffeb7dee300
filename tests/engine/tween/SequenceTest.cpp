/*
 * Plays sequences on a stepped clock and samples their targets at chosen times to pin down where
 * each added tween starts. Append places at the current end, Join at the start of the tween added
 * last, Insert at a given time, and PrependInterval shifts what is already there. Further tests
 * cover nesting, looping and misuse, which is logged rather than thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
using quintile::test::Swatch;
using quintile::test::TweenFixture;
using ::testing::ElementsAre;

namespace {

using SequenceTest = TweenFixture;

// Tags a name with the engine time in hundredths of a second, so 1.2 s gives inserted@120.
// Rounding, not truncating, absorbs the small errors of summed float steps.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(static_cast<int>(std::lround(engine::Time::SinceStart() * 100.0)));
}

TEST_F(SequenceTest, ReadyGoTimeLineGivesItsAlphasAndScales) {
    Swatch& bg = MakeSwatch("Bg", 1.0f);
    Swatch& ready = MakeSwatch("Ready", 1.0f);
    Swatch& go = MakeSwatch("Go", 0.0f);
    Transform& goTransform = *go.GetTransform();
    // Scaling down from 2 to 1 makes InBack's dip a growth first: 2 - 1 * -0.0876975 = 2.0876975
    // at half time.
    goTransform.SetLocalScale(Vector3(2.0f));
    int ended = 0;
    Sequence intro = Sequence::Create();
    // Bg fades over 1.0-1.2 s and Ready over 1.0-1.4 s. The next Append waits for the longer of
    // the two, so Go fades in and shrinks over 1.4-2.0 s, fades out over 2.0-2.6 s, and the
    // callback falls at 2.6 s.
    intro.AppendInterval(1.0f)
        .Append(Tween::Fade(&bg, 0.0f, 0.2f))
        .Join(Tween::Fade(&ready, 0.0f, 0.4f))
        .Append(Tween::Fade(&go, 1.0f, 0.6f))
        .Join(Tween::Scale(&goTransform, 1.0f, 0.6f).SetEase(Ease::InBack))
        .Append(Tween::Fade(&go, 0.0f, 0.6f))
        .AppendCallback([&] { ++ended; });

    struct Check {
        float time;
        float bg, ready, go, goScale;
    };
    // Fades use the default OutQuad: 1 - (1 - t)^2. InBack(0.5) = -0.0876975.
    const Check checks[] = {
        {1.1f, 0.25f, 0.5625f, 0.0f, 2.0f},
        {1.3f, 0.0f, 0.0625f, 0.0f, 2.0f},
        {1.7f, 0.0f, 0.0f, 0.75f, 2.0876975f},
        {2.3f, 0.0f, 0.0f, 0.25f, 1.0f},
    };
    float now = 0.0f;
    for (const Check& check : checks) {
        harness.Advance(check.time - now, 0.05f);
        now = check.time;
        EXPECT_NEAR(bg.color.a, check.bg, 1e-4f) << "at " << check.time;
        EXPECT_NEAR(ready.color.a, check.ready, 1e-4f) << "at " << check.time;
        EXPECT_NEAR(go.color.a, check.go, 1e-4f) << "at " << check.time;
        EXPECT_NEAR(goTransform.LocalScale().x, check.goScale, 1e-4f) << "at " << check.time;
    }
    harness.Advance(0.28f, 0.02f);
    EXPECT_EQ(ended, 0) << "not before 2.6 s";
    harness.Advance(0.04f, 0.02f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(intro.IsActive());
    EXPECT_EQ(go.color.a, 0.0f);
}

TEST_F(SequenceTest, InsertStartsEachMoveAtItsOwnTime) {
    Transform& gift = MakeTransform("Gift");
    const Vector3 waypoints[] = {{100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    Sequence flight = Sequence::Create();
    // The moves run over 0-1.5, 1.7-3.2 and 3.4-4.9 s, so the checks at 1.65 and 3.35 fall in the
    // gaps and 5.0 after the end.
    for (int i = 0; i < 3; ++i) flight.Insert(1.7f * static_cast<float>(i), Tween::Move(&gift, waypoints[i], 1.5f));

    struct Check {
        float time;
        Vector3 expected;
    };
    const Check checks[] = {
        {1.65f, waypoints[0]},  // first move done, second not begun
        {3.35f, waypoints[1]},
        {5.0f, waypoints[2]},
    };
    float now = 0.0f;
    for (const Check& check : checks) {
        harness.Advance(check.time - now, 0.05f);
        now = check.time;
        EXPECT_EQ(gift.Position(), check.expected) << "at " << check.time;
    }
    EXPECT_FALSE(flight.IsActive());

    // Just past its start each move has left the previous waypoint toward its own.
    harness.Restart();
    Transform& second = MakeTransform("Gift");
    Sequence replay = Sequence::Create();
    for (int i = 0; i < 3; ++i) replay.Insert(1.7f * static_cast<float>(i), Tween::Move(&second, waypoints[i], 1.5f));
    // 0.05 s into the second move: OutQuad of 1/30 is about 0.066, so y is near 6.6.
    harness.Advance(1.75f, 0.05f);
    EXPECT_EQ(second.Position().x, 100.0f);
    EXPECT_GT(second.Position().y, 0.0f);
    EXPECT_LT(second.Position().y, 20.0f);
}

TEST_F(SequenceTest, CallbacksAndIntervalsRunAtTheirTimes) {
    Sequence timeline = Sequence::Create();
    // PrependInterval moves everything added before it by 1 s: callbacks at 0, 0.2 and 0.5 run at
    // 1.0, 1.2 and 1.5, where the sequence also completes. Callbacks follow time order, not the
    // order of the calls.
    timeline.InsertCallback(0.0f, [&] { journal.push_back(At("first")); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { journal.push_back(At("appended")); })
        .InsertCallback(0.2f, [&] { journal.push_back(At("inserted")); })
        .PrependInterval(1.0f)
        .OnComplete([&] { journal.push_back(At("complete")); });
    harness.Advance(2.0f, 0.1f);
    EXPECT_THAT(journal, ElementsAre("first@100", "inserted@120", "appended@150", "complete@150"));
}

TEST_F(SequenceTest, JoinStartsWithTheTweenAddedLast) {
    Transform& a = MakeTransform("A");
    Transform& b = MakeTransform("B");
    Sequence pair = Sequence::Create();
    // Join skips the interval and lines b up with a's start at 0.5. Joined to the interval
    // instead, b would start at 1.0 and still be at 0 when checked at 0.75.
    pair.AppendInterval(0.5f)
        .Append(Tween::LocalMove(&a, {10, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(1.0f)
        .Join(Tween::LocalMove(&b, {10, 0, 0}, 0.5f).SetEase(Ease::Linear));
    harness.Advance(0.75f, 0.25f);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 5.0f);
}

TEST_F(SequenceTest, SequencesNestAndLoop) {
    Transform& card = MakeTransform("Card");
    Sequence inner = Sequence::Create();
    inner.Append(Tween::LocalMove(&card, {10, 0, 0}, 1.0f).SetEase(Ease::Linear));
    Sequence outer = Sequence::Create();
    // One pass lasts 1.5 s and the second runs backwards: the card returns over 1.5-2.5 s, then
    // the wait is played last, so completion comes at 3.0 s.
    outer.AppendInterval(0.5f).Append(inner).SetLoops(2, LoopType::Yoyo);
    int completed = 0;
    outer.OnComplete([&] { ++completed; });
    harness.Advance(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(card.LocalPosition().x, 5.0f);
    harness.Advance(1.0f, 0.25f);  // 0.5 s into the way back
    EXPECT_FLOAT_EQ(card.LocalPosition().x, 5.0f);
    harness.Advance(1.0f, 0.25f);
    EXPECT_EQ(card.LocalPosition().x, 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheSequenceStart) {
    // The tool wobble: three turns about z, 0.08 s each, forever.
    Transform& tile = MakeTransform("Tile");
    Sequence wobble = Sequence::Create();
    for (const float z : {3.0f, 0.0f, -3.0f}) {
        wobble.Append(Tween::LocalRotate(&tile, {0, 0, z}, 0.08f).SetEase(Ease::Linear));
    }
    wobble.SetLoops(-1);
    // A blink that waits, then fades out: each loop shows the graphic again first.
    Swatch& hint = MakeSwatch("Hint", 1.0f);
    Sequence blink = Sequence::Create();
    blink.AppendInterval(1.0f).Append(Tween::Fade(&hint, 0.0f, 1.0f)).SetLoops(-1);

    // Every 0.04 s from 0.04 s; the last is the second loop heading for 3 degrees again.
    const float wobbleAt[] = {1.5f, 3.0f, 1.5f, 0.0f, -1.5f, -3.0f, 1.5f};
    for (const float expected : wobbleAt) {
        harness.Step(0.04f);
        // The remainder turns a read-back 357 into -3. The seventh value also shows the restart:
        // going on from -3 toward 3 would give 0 at half time, not 1.5.
        EXPECT_NEAR(std::remainder(tile.LocalEulerAngles().z, 360.0f), expected, 1e-3f);
    }
    // Reaches 2.5 s, which is 0.5 s into the 1 s wait of blink's second 2 s loop.
    harness.Advance(2.5f - 0.28f, 0.04f);
    EXPECT_EQ(hint.color.a, 1.0f) << "waiting again in the second loop";
    EXPECT_TRUE(blink.IsPlaying());
    wobble.Kill();
    EXPECT_FALSE(wobble.IsActive());
}

TEST_F(SequenceTest, AddingTweensWrongIsLoggedAndIgnored) {
    Transform& tile = MakeTransform("Tile");
    Tween move = Tween::LocalMove(&tile, {10, 0, 0}, 1.0f);
    Sequence first = Sequence::Create();
    first.Append(move);
    Sequence second = Sequence::Create();
    second.Append(move);    // already inside `first`
    second.Append(second);  // itself
    move.Kill();            // controlled through `first`
    Sequence never;
    never.AppendInterval(1.0f);
    // One message each for the second append, the self append, the kill of a nested tween and the
    // append to an empty handle.
    EXPECT_EQ(logged.size(), 4u);
    EXPECT_TRUE(move.IsActive());
    harness.Advance(1.0f, 0.25f);
    EXPECT_EQ(tile.LocalPosition().x, 10.0f);
}

}  // namespace
