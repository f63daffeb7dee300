/*
 * Works out the device's language and region once, when the service is constructed, and answers
 * later queries from that result. The environment's locale name is parsed first, then non-empty
 * engine settings replace its parts one by one. Touch is not stored but asked of SDL at each call.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/platform/Ascii.h"
#include "engine/runtime/Debug.h"

namespace engine {

namespace {

// Codes are lower case because LanguageFromCode lowers its input before comparing. Several codes
// may share a language, as "nb", "nn" and "no" do.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 35> languageCodes{{
    {"ar", SystemLanguage::Arabic},    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
    {"fil", SystemLanguage::Filipino}, {"tl", SystemLanguage::Filipino},   {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},    {"iw", SystemLanguage::Hebrew},     {"hi", SystemLanguage::Hindi},
    {"hu", SystemLanguage::Hungarian}, {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
    {"ms", SystemLanguage::Malay},     {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},   {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
}};

// A variable that is set but empty counts as unset, so the next one is tried. The view points into
// the environment and is parsed at once, not kept.
std::string_view EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

Device::Device(ServiceRegistry& services) {
    const EngineSettings& settings = services.GetSettings();
    locale_ = ParseLocale(EnvironmentLocale());
    if (!settings.language.empty()) {
        // An unknown code in the settings still replaces the environment's language, leaving
        // Unknown and a warning.
        locale_.language = LanguageFromCode(settings.language);
        if (locale_.language == SystemLanguage::Unknown) {
            Debug::LogWarning("unknown language code '" + settings.language + "'");
        }
    }
    // Independent of the language: with "es_MX" in the environment and only the language set to
    // "pt", the region stays "MX".
    if (!settings.region.empty()) locale_.region = Ascii::ToUpper(settings.region);
}

SystemLanguage Device::Language() {
    return Current().locale_.language;
}

const std::string& Device::Region() {
    return Current().locale_.region;
}

bool Device::IsTouchDevice() {
    // The device count is asked for only while SDL's video subsystem is up; without it the answer
    // is false.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumTouchDevices() > 0;
}

Device::Locale Device::ParseLocale(std::string_view name) {
    // language[_REGION][.codeset][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    // The default Locale is English with an empty region.
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const auto separator = name.find_first_of("_-");
    Locale locale;
    // Without a separator this takes the whole name. A language missing from the table gives
    // Unknown but keeps its region: "sr_RS@latin" yields Unknown and "RS".
    locale.language = LanguageFromCode(name.substr(0, separator));
    if (separator != std::string_view::npos) locale.region = Ascii::ToUpper(name.substr(separator + 1));
    return locale;
}

SystemLanguage Device::LanguageFromCode(std::string_view code) {
    const std::string lower = Ascii::ToLower(code);
    const auto it = std::find_if(languageCodes.begin(), languageCodes.end(),
                                 [&lower](const auto& entry) { return entry.first == lower; });
    return it == languageCodes.end() ? SystemLanguage::Unknown : it->second;
}

}  // namespace engine
