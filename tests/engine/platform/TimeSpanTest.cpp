/*
 * Checks that the difference of two dates splits into components and totals, and that the
 * factories share one scale and clamp what is too large.
 */
#include "engine/platform/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/DateTime.h"
#include "engine/runtime/Fault.h"

namespace engine {
namespace {

TEST(TimeSpanTest, ComponentsAndTotalsOfDifferences) {
    const DateTime now(2025, 3, 3, 14, 5, 9);
    struct Case {
        const char* name;
        DateTime start, end;
        int days, hours, minutes, seconds;
        double totalHours;
    };
    // The components are what remains after the larger units, with the sign of the span: 27 h 4
    // min 5 s ago is -1, -3, -4 and -5, not -2 days plus a positive rest. From 28 February to 1
    // March 2024 is 48 hours because the 29th lies between.
    const Case cases[] = {
        {"23 h 59 min left", now, now.AddHours(23).AddMinutes(59), 0, 23, 59, 0, 23 + 59 / 60.0},
        {"2 days 3 h left", now, now.AddDays(2).AddHours(3), 2, 3, 0, 0, 51},
        {"30 min left", now, now.AddMinutes(30), 0, 0, 30, 0, 0.5},
        {"a second ago", now, now.AddSeconds(-1), 0, 0, 0, -1, -1 / 3600.0},
        {"1 day 3 h 4 min 5 s ago", now, now.AddDays(-1).AddHours(-3).AddMinutes(-4).AddSeconds(-5), -1, -3, -4, -5,
         -(27 + 4 / 60.0 + 5 / 3600.0)},
        {"over a leap day", DateTime(2024, 2, 28), DateTime(2024, 3, 1), 2, 0, 0, 0, 48},
        {"over a year end", DateTime(2024, 12, 31, 23), DateTime(2025, 1, 1, 1), 0, 2, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimeSpan span = c.end - c.start;
        EXPECT_EQ(span.Days(), c.days);
        EXPECT_EQ(span.Hours(), c.hours);
        EXPECT_EQ(span.Minutes(), c.minutes);
        EXPECT_EQ(span.Seconds(), c.seconds);
        EXPECT_DOUBLE_EQ(span.TotalHours(), c.totalHours);
        EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.totalHours * 3600);
    }
}

TEST(TimeSpanTest, FactoriesAgreeAndSaturate) {
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan::FromHours(36));
    EXPECT_EQ(TimeSpan::FromHours(1), TimeSpan::FromMinutes(60));
    EXPECT_EQ(TimeSpan::FromMinutes(-0.5), TimeSpan::FromSeconds(-30));
    EXPECT_EQ(TimeSpan::FromSeconds(0.02).TotalSeconds(), 0.02);
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan());

    // Too many days end at the same limit as infinity, one for each sign. The upper limit lies
    // beyond the widest gap between two dates, so clamping cannot produce a span that real dates
    // could have. Not-a-number has no place on the scale and throws.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::FromSeconds(infinity));
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::FromSeconds(-infinity));
    EXPECT_GT(TimeSpan::FromDays(1e300), DateTime::MaxValue - DateTime::MinValue);
    EXPECT_THROW((void)TimeSpan::FromMinutes(std::nan("")), Fault);
}

}  // namespace
}  // namespace engine
