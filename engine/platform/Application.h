#pragma once

#include <string_view>

namespace engine {

/// The running program as the game sees it.
class Application {
public:
    /// Sends `OnApplicationQuit` to every running behaviour; the frame loop stops after this frame.
    static void Quit();
    /// The engine's version text, such as "0.1".
    static std::string_view Version();
};

}  // namespace engine
