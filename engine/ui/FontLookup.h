#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/runtime/ServiceRegistry.h"
#include "engine/ui/FixedFont.h"

namespace engine {

class FontProvider;

/// The fonts texts lay out with, per engine: those of the plugged provider, else a `FixedFont`.
class FontLookup : public EngineService<FontLookup> {
public:
    /// Observes `provider` until another one (or nothing) is plugged; the provider must stay alive until then.
    void SetProvider(FontProvider* provider) { provider_ = provider; }
    /// The provider's font of that name; a name it does not know is logged once and gets the fixed font.
    Font& Get(std::string_view name);

private:
    FontProvider* provider_ = nullptr;
    FixedFont fixed_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
