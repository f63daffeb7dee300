#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

namespace engine {

/// The source of DateTime::Now(): the system's local time, or a fixed time that tests set and advance.
/// Thread-safe.
class Clock {
public:
    static DateTime Now();
    /// Now() returns this time until it is advanced or the system clock is used again.
    static void SetFixed(DateTime time);
    /// Moves the fixed time on; on the system clock it first fixes the clock at the current time.
    static void Advance(TimeSpan span);
    static void UseSystem();
};

}  // namespace engine
