#include <CLI/CLI.hpp>

#include "engine/platform/Paths.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BuiltInComponents.h"

int main(int argc, char** argv) {
    CLI::App app{"Quintile"};
    bool headless = false;
    int frames = 0;
    std::string assets;
    std::string dataDir;
    engine::EngineSettings settings;
    app.add_flag("--headless", headless, "Run without a window");
    app.add_option("--frames", frames, "Stop after this many frames (0: run until closed)");
    app.add_option("--assets", assets, "Asset folder");
    app.add_option("--data-dir", dataDir, "Per-user data folder");
    app.add_option("--language", settings.language, "Device language code, such as es");
    app.add_option("--region", settings.region, "Device region code, such as MX");
    CLI11_PARSE(app, argc, argv);

    settings.dataDir = engine::Paths::ResolveUserDataDir(dataDir);
    settings.assetRoot = engine::Paths::ResolveAssetRoot(assets, QUINTILE_ASSET_DIR);
    engine::RegisterBuiltInComponents();
    engine::Engine engine(settings);
    constexpr float frameTime = 1.0f / 60.0f;
    for (int frame = 0; (frames == 0 || frame < frames) && !engine.QuitRequested(); ++frame) {
        engine.Step(frameTime);
        if (frames == 0) break;  // No window yet: an empty scene has nothing more to show.
    }
    return 0;
}
