/*
 * Turns counts of days, hours, minutes or seconds into one signed tick count and back. The
 * factories share `FromUnits`, which rounds and saturates; the component readers divide with
 * truncation toward zero, so 90 minutes reads Hours 1, Minutes 30.
 */
#include "engine/platform/TimeSpan.h"

#include <cmath>
#include <limits>

#include "engine/platform/detail/Ticks.h"
#include "engine/runtime/Fault.h"

namespace engine {

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, detail::TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, detail::TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, detail::TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, detail::TicksPerSecond);
}

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    if (std::isnan(count)) throw Fault("a time span of NaN units");
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // Whole units and the fraction apart, so whole seconds stay exact far beyond double's 53 bits of ticks.
    const double whole = std::trunc(count);
    // For seconds the limit is 922,337,203,685. Infinities and larger counts return here, before
    // the cast and multiplication that would overflow; below it, a whole unit is left as room for
    // the fraction.
    const double limit = static_cast<double>(most / ticksPerUnit);
    if (whole >= limit) return TimeSpan(most);
    if (whole <= -limit) return TimeSpan(-most);
    // The fraction keeps the count's sign: -1.5 seconds gives -10,000,000 and -5,000,000, together
    // -15,000,000 ticks.
    const auto fraction = std::llround((count - whole) * static_cast<double>(ticksPerUnit));
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit + fraction);
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks_ / detail::TicksPerDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>(ticks_ / detail::TicksPerHour % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(ticks_ / detail::TicksPerMinute % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(ticks_ / detail::TicksPerSecond % 60);
}

double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) / static_cast<double>(detail::TicksPerHour);
}

double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) / static_cast<double>(detail::TicksPerSecond);
}

}  // namespace engine
