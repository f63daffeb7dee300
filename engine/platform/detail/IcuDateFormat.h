#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/smpdtfmt.h>

#include "engine/platform/DateTime.h"

namespace engine::detail {

/// An ICU date pattern in one locale, with the locale's calendar and digits, writing and reading wall-clock
/// times to the second (in UTC, so that no time falls into a daylight-saving gap). Immutable after
/// construction.
class IcuDateFormat {
public:
    /// The locale's general date-and-time form: its short date with the year in full, a space, its time
    /// with seconds. Throws Fault when ICU cannot build it.
    static IcuDateFormat General(std::string_view languageTag);
    /// A fixed pattern (ICU syntax) with Latin digits and the Gregorian calendar.
    static IcuDateFormat WithPattern(std::u16string_view pattern);

    std::string Format(DateTime value) const;
    /// The time whose text this is. Only a text that Format writes for that time is accepted, up to white
    /// space and invisible direction marks, so an overflowing field ("2/30") or a shortened year never
    /// passes as another time.
    std::optional<DateTime> TryParse(std::string_view text) const;

private:
    explicit IcuDateFormat(std::unique_ptr<icu::SimpleDateFormat> format);
    icu::UnicodeString FormatUnicode(DateTime value) const;

    std::unique_ptr<icu::SimpleDateFormat> format_;
};

}  // namespace engine::detail
