#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A signed length of time in 100-nanosecond ticks. Each component of a negative span carries the sign
/// (minus 1 day 3 hours reads Days -1, Hours -3).
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    /// These saturate at the largest span; a value that is not a number throws Fault.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);

    int Days() const;
    /// The hours component, -23 to 23; TotalHours counts the days too.
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    double TotalHours() const;
    double TotalSeconds() const;

    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;

    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

}  // namespace engine
