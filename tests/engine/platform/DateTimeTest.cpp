/*
 * Checks DateTime from building and reading its parts to adding, subtracting and comparing. Parts
 * holds a date as plain numbers; Make turns it into a DateTime and ExpectParts reads each part
 * back, so the tables can state input and result alike. The type covers years 1 to 9999: the
 * constructor throws a Fault for parts outside their range, while arithmetic stops at MinValue or
 * MaxValue.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/Fault.h"

namespace engine {
namespace {

struct Parts {
    int year, month, day, hour, minute, second;
};

DateTime Make(const Parts& p) {
    return DateTime(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

void ExpectParts(DateTime value, const Parts& p) {
    EXPECT_EQ(value.Year(), p.year);
    EXPECT_EQ(value.Month(), p.month);
    EXPECT_EQ(value.Day(), p.day);
    EXPECT_EQ(value.Hour(), p.hour);
    EXPECT_EQ(value.Minute(), p.minute);
    EXPECT_EQ(value.Second(), p.second);
}

TEST(DateTimeTest, ComponentsReadBackWhatWasBuilt) {
    // The end of February 1900 and the leap day of 2000 lie on both sides of the century rule: a
    // year divisible by 100 is a leap year only if 400 divides it too.
    const Parts cases[] = {
        {1, 1, 1, 0, 0, 0},     {1, 12, 31, 23, 59, 59},    {1582, 10, 10, 12, 0, 0}, {1900, 2, 28, 6, 7, 8},
        {1900, 3, 1, 0, 0, 0},  {2000, 2, 29, 0, 0, 0},     {2024, 2, 29, 12, 0, 0},  {2023, 12, 31, 23, 59, 59},
        {2025, 3, 3, 14, 5, 9}, {9999, 12, 31, 23, 59, 59},
    };
    for (const Parts& p : cases) {
        SCOPED_TRACE(testing::Message() << p.year << "-" << p.month << "-" << p.day);
        ExpectParts(Make(p), p);
    }
}

TEST(DateTimeTest, ComponentsOutOfRangeThrowFault) {
    // Each row breaks one part alone, so a check left out shows as one failing row. A second of 60
    // is refused, so leap seconds cannot be held.
    const Parts cases[] = {
        {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2025, 0, 1, 0, 0, 0},  {2025, 13, 1, 0, 0, 0},
        {2025, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {2025, 4, 31, 0, 0, 0},
        {2025, 1, 0, 0, 0, 0},  {2025, 1, 1, 24, 0, 0}, {2025, 1, 1, 0, 60, 0}, {2025, 1, 1, 0, 0, 60},
        {2025, 1, 1, -1, 0, 0},
    };
    for (const Parts& p : cases) {
        SCOPED_TRACE(testing::Message() << p.year << "-" << p.month << "-" << p.day << " " << p.hour << ":" << p.minute
                                        << ":" << p.second);
        EXPECT_THROW(Make(p), Fault);
    }
}

TEST(DateTimeTest, AddingCarriesAcrossDaysMonthsYearsAndLeapDays) {
    struct Case {
        Parts start;
        // A lambda without captures converts to this plain function pointer, which lets each row
        // carry its own call.
        DateTime (*add)(DateTime);
        Parts expected;
    };
    // For example, 3 March plus 45 days takes 28 days to reach 31 March and 17 more to reach 17
    // April. The last row adds 0.75 and 0.25 seconds, which moves the second on only if the first
    // fraction was kept.
    const Case cases[] = {
        {{2023, 12, 31, 23, 59, 59}, [](DateTime t) { return t.AddSeconds(1); }, {2024, 1, 1, 0, 0, 0}},
        {{2024, 2, 28, 10, 0, 0}, [](DateTime t) { return t.AddDays(1); }, {2024, 2, 29, 10, 0, 0}},
        {{2024, 2, 29, 10, 0, 0}, [](DateTime t) { return t.AddDays(1); }, {2024, 3, 1, 10, 0, 0}},
        {{2025, 2, 28, 10, 0, 0}, [](DateTime t) { return t.AddDays(1); }, {2025, 3, 1, 10, 0, 0}},
        {{2025, 3, 1, 0, 10, 0}, [](DateTime t) { return t.AddMinutes(-30); }, {2025, 2, 28, 23, 40, 0}},
        {{2025, 3, 3, 14, 5, 9}, [](DateTime t) { return t.AddDays(45); }, {2025, 4, 17, 14, 5, 9}},
        {{2025, 3, 3, 23, 0, 0}, [](DateTime t) { return t.AddHours(25); }, {2025, 3, 5, 0, 0, 0}},
        {{2025, 3, 3, 12, 0, 0}, [](DateTime t) { return t.AddDays(-0.5); }, {2025, 3, 3, 0, 0, 0}},
        {{2025, 3, 3, 12, 0, 0},
         [](DateTime t) { return t.AddSeconds(0.75).AddSeconds(0.25); },
         {2025, 3, 3, 12, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.year << "-" << c.start.month << "-" << c.start.day);
        ExpectParts(c.add(Make(c.start)), c.expected);
    }
}

TEST(DateTimeTest, ArithmeticSaturatesAtMinAndMaxValue) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(DateTime(), DateTime::MinValue);
    EXPECT_EQ(DateTime::MinValue.AddMinutes(-30), DateTime::MinValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-infinity), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.AddSeconds(1), DateTime::MaxValue);
    // No integer type holds 1e300 days, so here the amount itself is out of range and not just the
    // sum.
    EXPECT_EQ(DateTime(2025, 1, 1).AddDays(1e300), DateTime::MaxValue);
    EXPECT_EQ(DateTime(2025, 1, 1).AddDays(-1e300), DateTime::MinValue);
    // The difference spans the whole range backwards, so the sum falls far below year 1 and stops
    // at MinValue.
    EXPECT_EQ(DateTime(2025, 1, 1) + (DateTime::MinValue - DateTime::MaxValue), DateTime::MinValue);
    ExpectParts(DateTime::MinValue, {1, 1, 1, 0, 0, 0});
    ExpectParts(DateTime::MaxValue, {9999, 12, 31, 23, 59, 59});
    // NaN has no side to saturate towards, so it throws instead.
    EXPECT_THROW((void)DateTime(2025, 1, 1).AddHours(std::nan("")), Fault);
}

TEST(DateTimeTest, ComparesByInstant) {
    const DateTime earlier(2025, 3, 3, 14, 5, 9);
    const DateTime later = earlier.AddSeconds(0.5);
    EXPECT_LT(earlier, later);
    EXPECT_GT(later, earlier);
    EXPECT_NE(earlier, later);
    // The half second is kept although Second still reads 9, so two values with equal parts can
    // differ.
    EXPECT_EQ(later.Second(), 9);
    EXPECT_EQ(earlier.AddDays(1).AddDays(-1), earlier);
    EXPECT_LT(DateTime::MinValue, earlier);
    EXPECT_LT(earlier, DateTime::MaxValue);
}

}  // namespace
}  // namespace engine
