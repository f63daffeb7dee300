#pragma once

namespace engine {

/// The running program as the game sees it.
class Application {
public:
    /// Sends `OnApplicationQuit` to every running behaviour; the frame loop stops after this frame.
    static void Quit();
};

}  // namespace engine
