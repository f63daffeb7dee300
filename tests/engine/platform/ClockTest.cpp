/*
 * Drives DateTime::Now through Clock's fixed and system modes. The clock is shared by the whole
 * process, so the fixture puts the system clock back after each test.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace engine {
namespace {

class ClockTest : public testing::Test {
protected:
    void TearDown() override { Clock::UseSystem(); }

    static DateTime SystemLocalTime() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0. A leap second of 60 is cut to 59, because
        // DateTime refuses it.
        return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec < 59 ? local.tm_sec : 59);
    }

    static void ExpectNear(DateTime actual, DateTime expected) {
        // Five seconds of slack cover the time between the two clock readings.
        EXPECT_LT(std::abs((actual - expected).TotalSeconds()), 5.0);
    }
};

TEST_F(ClockTest, FixedTimeHoldsUntilAdvanced) {
    const DateTime start(2025, 3, 3, 23, 59, 59);
    Clock::SetFixed(start);
    EXPECT_EQ(DateTime::Now(), start);
    EXPECT_EQ(DateTime::Now(), start);

    // Both halves must be kept: 23:59:59 plus 0.5 and 0.5 carries into midnight of 4 March.
    Clock::Advance(TimeSpan::FromSeconds(0.5));
    Clock::Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 4));
}

TEST_F(ClockTest, SystemClockGivesLocalTime) {
    Clock::SetFixed(DateTime(2001, 1, 1));
    Clock::UseSystem();
    ExpectNear(DateTime::Now(), SystemLocalTime());
}

TEST_F(ClockTest, AdvancingTheSystemClockFixesItThere) {
    Clock::Advance(TimeSpan::FromDays(1));
    const DateTime fixed = DateTime::Now();
    ExpectNear(fixed, SystemLocalTime().AddDays(1));
    EXPECT_EQ(DateTime::Now(), fixed);
}

}  // namespace
}  // namespace engine
