#pragma once

#include "engine/runtime/ServiceRegistry.h"

namespace engine {

/// Size of the drawable area in pixels, per engine; 1080×1920 until the window or a test says otherwise.
class Screen : public EngineService<Screen> {
public:
    static int Width();
    static int Height();
    /// Reports a new drawable size; every root canvas follows at once. A size that is not positive is
    /// logged and ignored.
    static void SetSize(int width, int height);

private:
    int width_ = 1080;
    int height_ = 1920;
};

}  // namespace engine
