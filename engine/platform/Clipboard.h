#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The system clipboard while a window is open; headless, a text kept by the engine.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();

private:
    static Clipboard& Current();

    std::string text_;
};

}  // namespace engine
