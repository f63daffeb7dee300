#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/ServiceRegistry.h"

namespace engine {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Filipino,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Malay,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

/// What the game asks of the device: its language and region and whether it has touch (the screen's
/// size is `Screen`'s).
/// The language and region come from `LC_ALL`, else `LC_MESSAGES`, else `LANG`, read when first asked;
/// the engine settings' `language` and `region` win over them.
class Device : public EngineService<Device> {
public:
    struct Locale {
        SystemLanguage language = SystemLanguage::English;
        /// Upper case ("MX"); empty when the locale names none.
        std::string region;
    };

    explicit Device(ServiceRegistry& services);

    static SystemLanguage Language();
    static const std::string& Region();
    static bool IsTouchDevice();

    /// Reads a POSIX locale name such as "es_MX.UTF-8" or "sr_RS@latin"; "C", "POSIX" and "" are
    /// English without a region.
    static Locale ParseLocale(std::string_view name);
    /// An ISO 639 code ("es", "pt", also the old "in" and "iw"), any case; Unknown when not listed.
    static SystemLanguage LanguageFromCode(std::string_view code);

private:
    Locale locale_;
};

}  // namespace engine
