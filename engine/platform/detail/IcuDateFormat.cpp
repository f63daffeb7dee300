/*
 * Formats and parses `DateTime` values through ICU, with a pattern built from a locale or given by
 * the caller. Both directions pass through an ICU instant, computed on a GMT calendar; the
 * constructor puts the formatter's own calendar under the same rules, since a mismatch would shift
 * the fields. A parsed value counts only if formatting it again shows the same text. Failed set-up
 * throws `Fault`, while text that does not parse gives an empty result.
 */
#include "engine/platform/detail/IcuDateFormat.h"

#include <string>

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>

#include "engine/runtime/Fault.h"

namespace engine::detail {
namespace {

// Warnings, such as a locale falling back to other data, are not failures and pass. ICU calls do
// nothing once the status has failed, so one check can cover several calls.
void Check(UErrorCode status, std::string_view what) {
    if (U_FAILURE(status)) throw Fault(std::string(what) + ": " + u_errorName(status));
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Wall-clock times are kept in UTC so that none falls into a daylight-saving gap, and a Gregorian calendar
// stays Gregorian for every DateTime (ICU's default switches to the Julian calendar before October 1582).
void UseUtcAndProlepticGregorian(icu::Calendar& calendar) {
    calendar.setTimeZone(*icu::TimeZone::getGMT());
    // Calendars not derived from the Gregorian one get the time zone only.
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(&calendar)) {
        UErrorCode status = U_ZERO_ERROR;
        gregorian->setGregorianChange(U_DATE_MIN, status);
        Check(status, "Gregorian calendar");
    }
}

std::unique_ptr<icu::Calendar> WallClockCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(status);
    Check(status, "Gregorian calendar");
    UseUtcAndProlepticGregorian(*calendar);
    return calendar;
}

UDate ToInstant(DateTime value) {
    const auto calendar = WallClockCalendar();
    // A new calendar holds the current time, and `set` leaves the milliseconds alone; without
    // clearing, they would leak into the instant.
    calendar->clear();
    // ICU counts months from 0, so March goes in as 2.
    calendar->set(value.Year(), value.Month() - 1, value.Day(), value.Hour(), value.Minute(), value.Second());
    UErrorCode status = U_ZERO_ERROR;
    const UDate instant = calendar->getTime(status);
    Check(status, "date-time to ICU instant");
    return instant;
}

std::optional<DateTime> FromInstant(UDate instant) {
    const auto calendar = WallClockCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(instant, status);
    // The extended year runs on through zero and below, so 1 BC reads 0 and fails the range check,
    // where the plain year field would read 1.
    const int year = calendar->get(UCAL_EXTENDED_YEAR, status);
    const int month = calendar->get(UCAL_MONTH, status) + 1;
    const int day = calendar->get(UCAL_DATE, status);
    const int hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    const int minute = calendar->get(UCAL_MINUTE, status);
    const int second = calendar->get(UCAL_SECOND, status);
    // The status collected over all the reads above is tested once, and the year is checked before
    // a `DateTime` is built from it.
    if (U_FAILURE(status) || year < DateTime::MinValue.Year() || year > DateTime::MaxValue.Year()) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

// Every run of the year field is widened to four digits: a two-digit year would read back in whichever
// century ICU guesses, and short dates of several locales use one.
icu::UnicodeString WithFullYear(const icu::UnicodeString& pattern) {
    // For example, d/M/yy becomes d/M/yyyy, and a lone y also becomes yyyy. Quoted text is literal
    // and stays as it is; a doubled quote flips the flag twice and so changes nothing.
    icu::UnicodeString out;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length();) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') quoted = !quoted;
        if (c == u'y' && !quoted) {
            while (i < pattern.length() && pattern.charAt(i) == u'y') ++i;
            out += u"yyyy";
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

icu::UnicodeString PatternOf(const icu::DateFormat* format, std::string_view what) {
    // The cast also gives null for a null format, so a locale ICU could not serve ends in the same
    // `Fault`.
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format);
    if (simple == nullptr) throw Fault(std::string("ICU has no ") + std::string(what) + " pattern");
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return pattern;
}

// What a reader sees: white space and invisible direction marks dropped.
icu::UnicodeString Visible(const icu::UnicodeString& text) {
    icu::UnicodeString out;
    // Steps by whole code points, so a surrogate pair is not split.
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!u_isUWhiteSpace(c) && u_charType(c) != U_FORMAT_CHAR) out.append(c);
    }
    return out;
}

}  // namespace

// The formatter exposes its calendar only as const, so a clone is adjusted and handed back, the
// formatter taking ownership. Left in the host's zone, say two hours ahead of UTC, 10:00 would
// print as 12:00.
IcuDateFormat::IcuDateFormat(std::unique_ptr<icu::SimpleDateFormat> format) : format_(std::move(format)) {
    std::unique_ptr<icu::Calendar> calendar(format_->getCalendar()->clone());
    UseUtcAndProlepticGregorian(*calendar);
    format_->adoptCalendar(calendar.release());
}

IcuDateFormat IcuDateFormat::General(std::string_view languageTag) {
    const std::string what = "date format of " + std::string(languageTag);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(languageTag.data(), static_cast<int32_t>(languageTag.size())), status);
    Check(status, what);
    const std::unique_ptr<icu::DateFormat> date(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    const std::unique_ptr<icu::DateFormat> time(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    // Only the date part carries a year to widen. With M/d/yy and h:mm:ss a the result is M/d/yyyy
    // h:mm:ss a.
    const icu::UnicodeString pattern =
        WithFullYear(PatternOf(date.get(), what)) + icu::UnicodeString(u' ') + PatternOf(time.get(), what);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    Check(status, what);
    return IcuDateFormat(std::move(format));
}

// The root locale keeps the output independent of the user's language. The pattern is used as
// given, without widening its year.
IcuDateFormat IcuDateFormat::WithPattern(std::u16string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(
        icu::UnicodeString(pattern.data(), static_cast<int32_t>(pattern.size())), icu::Locale::getRoot(), status);
    Check(status, "date pattern");
    return IcuDateFormat(std::move(format));
}

icu::UnicodeString IcuDateFormat::FormatUnicode(DateTime value) const {
    icu::UnicodeString text;
    format_->format(ToInstant(value), text);
    return text;
}

std::string IcuDateFormat::Format(DateTime value) const {
    std::string text;
    FormatUnicode(value).toUTF8String(text);
    return text;
}

std::optional<DateTime> IcuDateFormat::TryParse(std::string_view text) const {
    const icu::UnicodeString input = FromUtf8(text);
    icu::ParsePosition position(0);
    const UDate instant = format_->parse(input, position);
    // The whole text must be used up, so a valid date with anything after it is refused.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    const std::optional<DateTime> value = FromInstant(instant);
    // ICU parses leniently: with d/M/yyyy, 31/2/2024 rolls over to 2 March and formats as
    // 2/3/2024, which differs from the input and is refused. The comparison skips spaces and
    // direction marks, but 05/2/2024 is still refused because the pattern writes 5/2/2024.
    if (!value || Visible(FormatUnicode(*value)) != Visible(input)) return std::nullopt;
    return value;
}

}  // namespace engine::detail
