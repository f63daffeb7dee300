/*
 * Formats and parses dates through one ICU format per culture, made on first use and shared by
 * copies. Construction only checks the name, so an unknown culture fails early and cheaply. Parse
 * and ParseAny are built on TryParse, and ParseAny widens the search to the other cultures and
 * then the ISO patterns.
 */
#include "engine/platform/Culture.h"

#include <algorithm>
#include <mutex>

#include "engine/platform/detail/IcuDateFormat.h"
#include "engine/runtime/Fault.h"

namespace engine {
namespace {

const std::array<detail::IcuDateFormat, 3>& IsoFormats() {
    // Built once, at the first call that gets past all the cultures; initialization of a local
    // static is thread-safe.
    static const std::array<detail::IcuDateFormat, 3> formats = {
        detail::IcuDateFormat::WithPattern(u"yyyy-MM-dd'T'HH:mm:ss"),
        detail::IcuDateFormat::WithPattern(u"yyyy-MM-dd HH:mm:ss"),
        detail::IcuDateFormat::WithPattern(u"yyyy-MM-dd"),
    };
    return formats;
}

}  // namespace

// A culture is chosen at start-up, long before a date is written, and ICU's locale data is megabytes.
struct Culture::LazyFormat {
    std::once_flag made;
    std::unique_ptr<const detail::IcuDateFormat> format;
};

const std::array<std::string_view, 22>& Culture::Names() {
    static constexpr std::array<std::string_view, 22> names = {
        "en-us", "id",    "zh",    "pt-br", "vi",    "en-ph", "ja-jp", "es-es", "es-mx", "es-ar", "es-co",
        "es-pe", "es-cl", "ar-eg", "ar-ma", "ar-sa", "ar-ae", "ar-kw", "ar-qa", "ar-om", "ar-bh", "tr-tr",
    };
    return names;
}

Culture::Culture(std::string_view name) : name_(name) {
    const auto& names = Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        throw Fault("no date culture named '" + name_ + "'");
    }
    format_ = std::make_shared<LazyFormat>();
}

const detail::IcuDateFormat& Culture::IcuFormat() const {
    // Copies of a culture may get here from several threads; one makes the format while the others
    // wait. If making it throws, the flag stays unset and the next call tries again.
    std::call_once(format_->made, [this] {
        format_->format = std::make_unique<const detail::IcuDateFormat>(detail::IcuDateFormat::General(name_));
    });
    return *format_->format;
}

std::string Culture::Format(DateTime value) const {
    return IcuFormat().Format(value);
}

DateTime Culture::Parse(std::string_view text) const {
    if (auto value = TryParse(text)) return *value;
    throw Fault("'" + std::string(text) + "' is not a date-time of culture " + name_);
}

std::optional<DateTime> Culture::TryParse(std::string_view text) const {
    return IcuFormat().TryParse(text);
}

std::optional<Culture::ParsedDate> Culture::ParseAny(std::string_view text) const {
    if (auto value = TryParse(text)) return ParsedDate{*value, name_};
    for (std::string_view other : Names()) {
        if (other == name_) continue;
        // The first culture that accepts the text wins, so a day and month that could be swapped
        // are read by whichever comes earlier. Each try makes a temporary culture with its own ICU
        // format, which makes a miss costly.
        if (auto value = Culture(other).TryParse(text)) return ParsedDate{*value, std::string(other)};
    }
    for (const auto& iso : IsoFormats()) {
        if (auto value = iso.TryParse(text)) return ParsedDate{*value, std::string(Iso8601)};
    }
    return std::nullopt;
}

}  // namespace engine
