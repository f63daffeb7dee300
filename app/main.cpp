/*
 * Reads the command line, builds the first scene and then runs it in one of three ways. Without a
 * window it steps a fixed number of frames and exits. With a screenshot path it draws a few frames
 * and writes the last to a file, and otherwise it runs the window's own loop. The settings must be
 * complete and the components registered before the engine is made and a scene loaded. Engine
 * faults while loading the scene or in the window are logged and give exit code 1.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameComponents.h"
#include "engine/main/Engine.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Paths.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/ServiceRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "shell/GameScenes.h"
#include "shell/Loading.h"

namespace {

constexpr float fixedFrame = 1.0f / 60.0f;
// Used when a screenshot is asked for and --frames is absent or not positive.
constexpr int screenshotFrames = 5;

/// "540x960" → (540, 960); nothing unless both are positive whole numbers.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    int width = 0;
    int height = 0;
    const auto [widthEnd, widthError] = std::from_chars(text.data(), text.data() + cross, width);
    const auto [heightEnd, heightError] = std::from_chars(text.data() + cross + 1, text.data() + text.size(), height);
    // Each number must end exactly where its part of the text ends, so "540x960x2" and "540 x960"
    // are refused. An empty side, as in "x960", and a number too large for an int come back as
    // errors from `from_chars`.
    if (widthError != std::errc() || heightError != std::errc() || widthEnd != text.data() + cross ||
        heightEnd != text.data() + text.size() || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

constexpr double mebibyte = 1024.0 * 1024.0;

/// A frame hook that logs, every `seconds` of real time, what the program holds: the probe of memory runs.
std::function<void()> MemoryLog(engine::Window& window, double seconds) {
    // `next` lives in the closure and starts at zero, so the first call logs at once. The window
    // is held by reference and must outlive the hook.
    return [&window, seconds, next = 0.0]() mutable {
        const double now = engine::Time::UnscaledSinceStart();
        if (now < next) return;
        // Counted from now and not from the previous due time, so a long stall leads to one line
        // and not a burst of late ones. With 5 seconds, a line logged at 12.3 is followed by one
        // due at 17.3.
        next = now + seconds;
        const engine::Renderer::TextureUse textures = window.GetRenderer().Textures();
        char line[200];
        std::snprintf(
            line, sizeof line,
            "memory: heap %.1f MB in use of %.1f MB held; %zu sprite textures %.1f MB, %zu glyph atlases %.1f MB",
            static_cast<double>(engine::Heap::InUse()) / mebibyte, static_cast<double>(engine::Heap::Held()) / mebibyte,
            textures.sprites, static_cast<double>(textures.spriteBytes) / mebibyte, textures.atlases,
            static_cast<double>(textures.atlasBytes) / mebibyte);
        engine::Debug::Log(line);
    };
}

}  // namespace

int main(int argc, char** argv) {
    // The allocator is set up before the option parser and the engine allocate through it.
    engine::Heap::Configure();
    CLI::App app{"Quintile"};
    bool headless = false;
    int frames = 0;
    float seconds = 0.0f;
    std::string size = "540x960";
    std::string screenshot;
    std::string assets;
    std::string dataDir;
    std::string firstScene = "Loading";
    double memoryLogSeconds = 0.0;
    engine::EngineSettings settings;
    app.add_flag("--headless", headless, "Run without a window or sound for --frames or --seconds (default 1 frame)");
    app.add_option("--seconds", seconds, "With --headless: stop after this many seconds of frames");
    app.add_option("--frames", frames, "Stop after this many frames (0: run until closed)");
    // CLI11 takes an empty string from a check as success and any other text as the error to show.
    app.add_option("--size", size, "Window size in pixels, WxH")->check([](const std::string& text) {
        return ParseSize(text) ? std::string() : "expected WxH, such as 540x960";
    });
    app.add_option("--screenshot", screenshot,
                   "Draw --frames frames (default 5) without a display, write the last one to this PNG and exit");
    app.add_option("--assets", assets, "Asset folder");
    app.add_option("--data-dir", dataDir, "Per-user data folder");
    app.add_option("--scene", firstScene, "First scene (default Loading), such as Main, Game or SDKDemo");
    app.add_option("--memory-log", memoryLogSeconds,
                   "In a window: log the heap in use and the textures held every this many seconds");
    app.add_option("--language", settings.language, "Device language code, such as es");
    app.add_option("--region", settings.region, "Device region code, such as MX");
    // Returns from `main` here on a bad option and also after printing --help.
    CLI11_PARSE(app, argc, argv);

    // A screenshot needs the window code even with --headless, while the engine itself runs
    // headless in both cases.
    const bool opensWindow = !headless || !screenshot.empty();
    settings.dataDir = engine::Paths::ResolveUserDataDir(dataDir);
    // The fonts' configuration, when needed, loads while the scene is built.
    if (opensWindow) engine::FontCache::LoadAhead(settings.dataDir);
    settings.assetRoot = engine::Paths::ResolveAssetRoot(assets, QUINTILE_ASSET_DIR);
    settings.headless = headless || !screenshot.empty();
    RegisterGameComponents();
    engine::Engine engine(settings);
    // The check on --size has run the same parser and the default parses too, so there is always a
    // value to take.
    const auto [width, height] = *ParseSize(size);
    engine::Screen::SetSize(width, height);
    AddGameSceneSources(engine.Scenes());
    if (firstScene != "Loading") {
        // What the loading screen does before it opens a scene.
        Loading::MeasureScreen();
        Loading::StartGame();
    }
    try {
        engine.Scenes().LoadScene(firstScene);
    } catch (const engine::Fault& fault) {
        engine::Debug::LogException(fault, "--scene");
        return 1;
    }
    // Built before the window shows, so its first frame already draws the scene.
    engine.Step(0.0f);

    if (!opensWindow) {
        // --frames wins over --seconds, and part of a frame counts as a whole one: 0.51 seconds is
        // 30.6 frames, so 31 run. With neither option the result is 0, raised to 1.
        const int count = frames > 0 ? frames : std::max(1, static_cast<int>(std::ceil(seconds / fixedFrame)));
        for (int frame = 0; frame < count && !engine.QuitRequested(); ++frame) engine.Step(fixedFrame);
        return 0;
    }
    try {
        engine::Window window(engine, {width, height, !screenshot.empty()});
        // Declared after the window so that it is destroyed first: the hook refers to the window.
        std::optional<engine::ScopedFrameHook> memoryLog;
        if (memoryLogSeconds > 0.0) memoryLog.emplace(engine::FramePhase::Render, MemoryLog(window, memoryLogSeconds));
        if (!screenshot.empty()) return window.Screenshot(frames > 0 ? frames : screenshotFrames, screenshot) ? 0 : 1;
        window.Run(frames);
    } catch (const engine::Fault& fault) {
        engine::Debug::LogException(fault, "window");
        return 1;
    }
    return 0;
}
