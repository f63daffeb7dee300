#pragma once

#include <compare>
#include <cstdint>

#include "engine/platform/TimeSpan.h"

namespace engine {

/// A local wall-clock time in the proleptic Gregorian calendar, from the start of year 1 to the end of
/// year 9999, in 100-nanosecond ticks. Arithmetic saturates at MinValue and MaxValue instead of failing.
class DateTime {
public:
    static const DateTime MinValue;
    static const DateTime MaxValue;

    /// MinValue.
    constexpr DateTime() = default;
    /// Throws Fault when a component is out of range: year 1 to 9999, a day that the month has, and so on.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The engine clock's current local time (see Clock).
    static DateTime Now();

    int Year() const;
    int Month() const;
    /// Day of the month, 1 to 31.
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const;

    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{3'155'378'975'999'999'999};

}  // namespace engine
