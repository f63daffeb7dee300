#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace engine {

namespace detail {
class IcuDateFormat;
}

/// A date culture of the language entries: writes and reads the general date-and-time text (the
/// culture's short date with the year in full, a space, its time with seconds) through ICU, with the
/// calendar and digits ICU gives the locale. Texts are exact to the second. Cheap to copy; copies share
/// the ICU format, which is made when a date is first written or read.
class Culture {
public:
    /// Name of the ISO 8601 form ("2025-03-03T14:05:09") as ParseAny reports it.
    static constexpr std::string_view Iso8601 = "iso-8601";

    /// The cultures that the language entries use, lower case.
    static const std::array<std::string_view, 22>& Names();

    /// Throws Fault for a name that is not one of Names().
    explicit Culture(std::string_view name);

    const std::string& Name() const { return name_; }

    std::string Format(DateTime value) const;
    /// Throws Fault when the text is not a time that Format writes.
    DateTime Parse(std::string_view text) const;
    std::optional<DateTime> TryParse(std::string_view text) const;

    struct ParsedDate {
        DateTime value;
        /// The culture that read the text, or Iso8601.
        std::string culture;
    };
    /// Reads a text that may have been written in another culture (the device changed language): this
    /// culture first, then the others of Names() in order, then ISO 8601 date-times and dates.
    std::optional<ParsedDate> ParseAny(std::string_view text) const;

private:
    struct LazyFormat;

    const detail::IcuDateFormat& IcuFormat() const;

    std::string name_;
    std::shared_ptr<LazyFormat> format_;
};

}  // namespace engine
