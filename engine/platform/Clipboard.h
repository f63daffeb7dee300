#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/ServiceRegistry.h"

namespace engine {

/// The system clipboard while a window is open; headless, a text kept by the engine.
class Clipboard : public EngineService<Clipboard> {
public:
    static void SetText(std::string_view text);
    static std::string GetText();

private:
    std::string text_;
};

}  // namespace engine
