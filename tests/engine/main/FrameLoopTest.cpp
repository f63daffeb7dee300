/*
 * Checks how game time turns into fixed steps and how the time scale affects it. Each test steps a
 * harness with frame lengths it picks, while a counting behaviour records the frame time it reads
 * inside its callbacks. A zero-length step comes first in each test, so the counter has started
 * before any time is measured.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/Harness.h"
#include "tests/support/Probe.h"

using engine::GameObject;
using engine::Time;

namespace {

class StepCounter : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<StepCounter>(*this); }
    int fixedSteps = 0;
    std::vector<float> deltaInFixedStep;
    float deltaInUpdate = 0.0f;

protected:
    // Stores the value read inside the step, since the same call gives 0.02 here and the full
    // frame time in Update.
    void FixedUpdate() override {
        ++fixedSteps;
        deltaInFixedStep.push_back(Time::DeltaTime());
    }
    void Update() override { deltaInUpdate = Time::DeltaTime(); }
};

TEST(FrameLoopTest, FixedStepsPerFrameFollowTheAccumulatedTime) {
    struct Case {
        float frame;
        int frames;
        int expectedSteps;
    };
    // Steps are 0.02 long and the remainder carries over: 0.05 gives two and leaves 0.01, then
    // 0.06 gives three. A third of a second holds 16 whole steps, not the 50 of a full second.
    const Case cases[] = {
        {0.01f, 2, 1},  // two short frames make one step
        {0.02f, 3, 3},  // one per frame
        {0.05f, 2, 5},  // two, then three with the carried half step
        {1.0f, 1, 16},  // a long frame is clamped to a third of a second
    };
    for (const Case& c : cases) {
        engine::testing::Harness harness;
        auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
        harness.Step(0.0f);  // let it start
        for (int i = 0; i < c.frames; ++i) harness.Step(c.frame);
        EXPECT_EQ(counter->fixedSteps, c.expectedSteps) << "frame " << c.frame << " x" << c.frames;
    }
}

TEST(FrameLoopTest, FrameTimeReadsTheFixedStepInsideAFixedStep) {
    engine::testing::Harness harness;
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    harness.Step(0.0f);
    harness.Step(0.05f);
    ASSERT_EQ(counter->deltaInFixedStep.size(), 2u);
    EXPECT_FLOAT_EQ(counter->deltaInFixedStep[0], 0.02f);
    EXPECT_FLOAT_EQ(counter->deltaInUpdate, 0.05f);
}

TEST(FrameLoopTest, TimeScaleScalesGameTimeAndZeroStopsFixedSteps) {
    engine::testing::Harness harness;
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    harness.Step(0.0f);
    Time::SetTimeScale(0.0f);
    // At scale zero only unscaled time moves, so the game clock still reads exactly 0 after this
    // second.
    harness.Advance(1.0f);
    EXPECT_EQ(counter->fixedSteps, 0);
    EXPECT_DOUBLE_EQ(Time::SinceStart(), 0.0);
    EXPECT_NEAR(Time::UnscaledSinceStart(), 1.0, 1e-4);

    Time::SetTimeScale(0.5f);
    harness.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

}  // namespace
