#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/object/Math.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/ServiceRegistry.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class FontCache;
class Renderer;

struct WindowSettings {
    /// The drawable size in pixels; the canvases follow it, and any later resize.
    int width = 540;
    int height = 960;
    /// No display needed: SDL's offscreen video driver and the software renderer, nothing shown, no vsync.
    bool offscreen = false;
};

/// The game's window on an engine: it plugs its fonts into the engine's texts, draws every frame in the
/// render phase, and hands the engine its input (pointer, editing keys, typed and pasted text), focus
/// changes (`OnApplicationFocus`), size changes and the close button (`FrameLoop::Quit`).
class Window {
public:
    /// Throws `Fault` when SDL cannot open the window or its renderer.
    Window(FrameLoop& loop, WindowSettings settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Runs frames on real time until the game quits or `frames` frames have run (0: no limit).
    void Run(int frames = 0);
    /// Runs `frames` frames of 1/60 s, showing all but the last, which is written as a PNG; false (logged)
    /// when writing fails.
    bool Screenshot(int frames, const std::filesystem::path& file);
    /// Hands the pending window events to the engine.
    void HandleEvents();
    /// Shows the frame drawn by the last engine step.
    void Present();
    Renderer& GetRenderer() { return *renderer_; }

private:
    /// SDL's video subsystem, up for the window's lifetime.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct WindowRelease {
        void operator()(SDL_Window* window) const;
    };
    struct TargetRelease {
        void operator()(SDL_Renderer* target) const;
    };

    void Handle(const SDL_Event& event);
    /// A window position in pixels of the drawable area, from its lower-left corner.
    Vector2 ScreenPoint(int x, int y) const;
    void FollowSize();

    FrameLoop& loop_;
    Video video_;
    std::unique_ptr<SDL_Window, WindowRelease> window_;
    std::unique_ptr<SDL_Renderer, TargetRelease> target_;
    bool vsync_ = false;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<Renderer> renderer_;
    std::optional<ScopedFrameHook> drawHook_;
};

}  // namespace engine
