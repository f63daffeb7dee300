#include <CLI/CLI.hpp>

#include "engine/runtime/Engine.h"

int main(int argc, char** argv) {
    CLI::App app{"Quintile"};
    bool headless = false;
    int frames = 0;
    std::string assets;
    app.add_flag("--headless", headless, "Run without a window");
    app.add_option("--frames", frames, "Stop after this many frames (0: run until closed)");
    app.add_option("--assets", assets, "Asset folder");
    CLI11_PARSE(app, argc, argv);

    engine::Engine engine;
    constexpr float frameTime = 1.0f / 60.0f;
    for (int frame = 0; (frames == 0 || frame < frames) && !engine.QuitRequested(); ++frame) {
        engine.Step(frameTime);
        if (frames == 0) break;  // No window yet: an empty scene has nothing more to show.
    }
    return 0;
}
