/*
 * Stores a time as one tick count since the start of year 1 and converts to calendar fields only
 * at the edges. The constructor checks the fields and turns them into ticks through DaysFromCivil;
 * the date getters go back through CivilFromDays, and the time getters need only division and
 * remainder. The Add methods go through TimeSpan and operator+, which is where results are
 * clamped.
 */
#include "engine/platform/DateTime.h"

#include <cstdio>

#include "engine/platform/Clock.h"
#include "engine/platform/detail/Ticks.h"
#include "engine/runtime/Fault.h"

namespace engine {
namespace {

using detail::TicksPerDay;
using detail::TicksPerHour;
using detail::TicksPerMinute;
using detail::TicksPerSecond;

struct CivilDate {
    int year;
    int month;
    int day;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must already be 1 to 12, as it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1 January of year 1. The year is counted from March so that the leap day comes last
// (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the year before. Valid years start at 1, so `y` is
    // never negative and the plain division below rounds down.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    // Day within the year that starts on 1 March: 1 March gives 0 and 1 January gives (153 * 10 +
    // 2) / 5 = 306. The formula reproduces the uneven month lengths without a table.
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr int marchToJanuary = 306;
    // An era is 400 years, 400 * 365 + 97 = 146097 days. Subtracting 306 makes 1 January of year 1
    // day 0.
    return std::int64_t{era} * 146097 + dayOfEra - marchToJanuary;
}

// The inverse of DaysFromCivil, for days from 0 on.
CivilDate CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const auto era = static_cast<int>(z / 146097);
    const auto dayOfEra = static_cast<int>(z - std::int64_t{era} * 146097);
    // Takes out the leap days before dividing by 365. The last term keeps the era's final day in
    // its last year: 146096 - 100 + 4 - 1 = 145999, and 145999 / 365 is 399, not 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    // Months counted from March, 0 to 11: 0 to 9 are March to December, 10 and 11 are January and
    // February, which belong to the next calendar year.
    const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The order matters: the month is checked before DaysInMonth uses it as an index.
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
                       second >= 0 && second <= 59;
    if (!valid) {
        char text[80];
        std::snprintf(text, sizeof text, "no such date-time: %d-%d-%d %d:%d:%d", year, month, day, hour, minute,
                      second);
        throw Fault(text);
    }
    ticks_ = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
             second * TicksPerSecond;
}

DateTime DateTime::Now() {
    return Clock::Now();
}

int DateTime::Year() const {
    // Each of the three date getters repeats the whole conversion, so reading all of them does the
    // work three times.
    return CivilFromDays(ticks_ / TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TicksPerDay).day;
}
int DateTime::Hour() const {
    // The total hours since the start, reduced to the hour of the day; minutes and seconds work
    // alike.
    return static_cast<int>(ticks_ / TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TicksPerSecond % 60);
}

DateTime DateTime::AddDays(double days) const {
    return *this + TimeSpan::FromDays(days);
}
DateTime DateTime::AddHours(double hours) const {
    return *this + TimeSpan::FromHours(hours);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return *this + TimeSpan::FromMinutes(minutes);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return *this + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // ticks_ is never negative, so neither bound check can overflow.
    if (span.ticks_ > MaxValue.ticks_ - ticks_) return MaxValue;
    // Reached with a negative span that goes back further than the start of year 1.
    if (span.ticks_ < -ticks_) return MinValue;
    return DateTime(ticks_ + span.ticks_);
}

TimeSpan DateTime::operator-(DateTime other) const {
    // Negative when `other` is later. Both counts lie between 0 and MaxValue, so the difference
    // fits.
    return TimeSpan(ticks_ - other.ticks_);
}

}  // namespace engine
