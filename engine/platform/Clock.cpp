/*
 * Answers with a fixed time when one is set and with the system's local time otherwise. The
 * optional time is shared by all threads and is touched only under the mutex.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

#include "engine/runtime/Fault.h"

namespace engine {
namespace {

std::mutex mutex;
std::optional<DateTime> fixedTime;

DateTime SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t time = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) throw Fault("the system clock has no local time");
    // A leap second reads as the second before it.
    const int second = local.tm_sec < 59 ? local.tm_sec : 59;
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    const DateTime wallClock(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             second);
    // Adds back the fraction of a second that the calendar fields cannot carry.
    return wallClock + TimeSpan::FromSeconds(duration<double>(now - wholeSeconds).count());
}

}  // namespace

DateTime Clock::Now() {
    {
        const std::lock_guard lock(mutex);
        if (fixedTime) return *fixedTime;
    }
    return SystemNow();
}

void Clock::SetFixed(DateTime time) {
    const std::lock_guard lock(mutex);
    fixedTime = time;
}

void Clock::Advance(TimeSpan span) {
    const std::lock_guard lock(mutex);
    // SystemNow takes no lock, so calling it with the mutex held cannot deadlock.
    fixedTime = (fixedTime ? *fixedTime : SystemNow()) + span;
}

void Clock::UseSystem() {
    const std::lock_guard lock(mutex);
    fixedTime.reset();
}

}  // namespace engine
