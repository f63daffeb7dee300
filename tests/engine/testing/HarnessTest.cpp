/*
 * Checks that the harness replaces the clock behind DateTime::Now with its own, which moves with
 * frames and explicit jumps, and gives the system clock back at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/DateTime.h"
#include "engine/testing/Harness.h"

using engine::DateTime;
using engine::TimeSpan;
using engine::testing::Harness;

namespace {

TEST(HarnessClockTest, EveryHarnessStartsAtTheSameDateAndFramesMoveItOn) {
    // The second run shows that the 7.5 s spent in the first do not carry over.
    for (int run = 0; run < 2; ++run) {
        Harness harness;
        EXPECT_EQ(DateTime::Now(), Harness::DefaultStart()) << "run " << run;
        harness.Step(0.5f);
        harness.Advance(2.0f, 1.0f);
        // 0.5 s from Step plus 2 s from Advance; the long frame below then adds its full 5 s.
        EXPECT_NEAR((harness.Now() - Harness::DefaultStart()).TotalSeconds(), 2.5, 1e-4) << "run " << run;
        // A long frame is clamped for the game, not for the wall clock.
        harness.Step(5.0f);
        EXPECT_NEAR((DateTime::Now() - Harness::DefaultStart()).TotalSeconds(), 7.5, 1e-4) << "run " << run;
    }
}

TEST(HarnessClockTest, ClockJumpsWithoutFramesAndRunsOnAcrossARestart) {
    Harness harness;
    harness.SetNow(DateTime(2025, 12, 31, 23, 59, 0));
    // Two minutes past 23:59 also crosses the day, month and year.
    harness.AdvanceClock(TimeSpan::FromMinutes(2));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 0, 1, 0));
    harness.Restart();
    EXPECT_EQ(harness.Now(), DateTime(2026, 1, 1, 0, 1, 0));
}

TEST(HarnessClockTest, TheSystemClockIsBackOnceTheHarnessEnds) {
    { Harness harness; }
    const DateTime before = DateTime::Now();
    EXPECT_NE(before, Harness::DefaultStart());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(DateTime::Now(), before) << "the fake clock stands still between frames";
}

}  // namespace
