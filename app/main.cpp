#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardComponents.h"
#include "core/CoreComponents.h"
#include "engine/main/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Paths.h"
#include "engine/render/Window.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSources.h"
#include "engine/ui/BuiltInComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/ModelComponents.h"
#include "rewards/RewardsComponents.h"
#include "sdk/SDKTool.h"
#include "sdk/SdkComponents.h"
#include "text/TextComponents.h"

namespace {

constexpr float fixedFrame = 1.0f / 60.0f;
constexpr int screenshotFrames = 5;

/// "540x960" → (540, 960); nothing unless both are positive whole numbers.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    int width = 0;
    int height = 0;
    const auto [widthEnd, widthError] = std::from_chars(text.data(), text.data() + cross, width);
    const auto [heightEnd, heightError] = std::from_chars(text.data() + cross + 1, text.data() + text.size(), height);
    if (widthError != std::errc() || heightError != std::errc() || widthEnd != text.data() + cross ||
        heightEnd != text.data() + text.size() || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

// Temporary: an engine-only scene until the game's loading scene exists.
void BuildDemoScene() {
    engine::GameObject* root = engine::GameObject::CreateUI("Demo");
    root->AddComponent<engine::Canvas>();
    const auto box = [root](const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
        engine::GameObject* object = engine::GameObject::CreateUI(name, root->GetTransform());
        engine::RectTransform* rect = object->GetRectTransform();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->sizeDelta = {0.0f, 0.0f};
        return object;
    };
    box("Background", {0.0f, 0.0f}, {1.0f, 1.0f})->AddComponent<engine::Image>()->color = {0.12f, 0.16f, 0.3f, 1.0f};
    auto* dial = box("Dial", {0.2f, 0.45f}, {0.8f, 0.79f})->AddComponent<engine::Image>();
    dial->color = {1.0f, 0.62f, 0.1f, 1.0f};
    dial->type = engine::Image::Type::Filled;
    dial->fillAmount = 0.7f;
    auto* title = box("Title", {0.05f, 0.2f}, {0.95f, 0.42f})->AddComponent<engine::Text>();
    title->font = "Font/FZZDHJW";
    title->fontSize = 70;
    title->alignment = engine::TextAnchor::MiddleCenter;
    title->text =
        "Quintile <color=#FFD700>5×5</color>\nไทย " + engine::ArabicShaper::Shape("مرحبا") + " こんにちは Tiếng Việt";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quintile"};
    bool headless = false;
    int frames = 0;
    float seconds = 0.0f;
    std::string size = "540x960";
    std::string screenshot;
    std::string assets;
    std::string dataDir;
    std::string scene;
    engine::EngineSettings settings;
    app.add_flag("--headless", headless, "Run without a window or sound for --frames or --seconds (default 1 frame)");
    app.add_option("--seconds", seconds, "With --headless: stop after this many seconds of frames");
    app.add_option("--frames", frames, "Stop after this many frames (0: run until closed)");
    app.add_option("--size", size, "Window size in pixels, WxH")->check([](const std::string& text) {
        return ParseSize(text) ? std::string() : "expected WxH, such as 540x960";
    });
    app.add_option("--screenshot", screenshot,
                   "Draw --frames frames (default 5) without a display, write the last one to this PNG and exit");
    app.add_option("--assets", assets, "Asset folder");
    app.add_option("--data-dir", dataDir, "Per-user data folder");
    app.add_option("--language", settings.language, "Device language code, such as es");
    app.add_option("--region", settings.region, "Device region code, such as MX");
    app.add_option("--scene", scene, "Open this scene of bundle \"scene\" directly, such as Game");
    CLI11_PARSE(app, argc, argv);

    settings.dataDir = engine::Paths::ResolveUserDataDir(dataDir);
    settings.assetRoot = engine::Paths::ResolveAssetRoot(assets, QUINTILE_ASSET_DIR);
    settings.headless = headless || !screenshot.empty();
    engine::RegisterBuiltInComponents();
    RegisterCoreComponents();
    RegisterModelComponents();
    RegisterSdkComponents();
    RegisterTextComponents();
    RegisterBoardComponents();
    RegisterRewardsComponents();
    engine::Engine engine(settings);
    engine.Scenes().AddSource(engine::SceneSources::FromBundle("scene"));
    if (scene.empty()) {
        BuildDemoScene();
    } else {
        // What the loading screen does before it opens a scene.
        GameModel::GetInstance().Init();
        SDKTool::GetInstance().SDKInit();
        LanguageManager::GetInstance().LoadLanguage();
        try {
            engine.Scenes().LoadScene(scene);
        } catch (const engine::Fault& fault) {
            engine::Debug::LogException(fault, "--scene");
            return 1;
        }
    }

    if (headless && screenshot.empty()) {
        const int count = frames > 0 ? frames : std::max(1, static_cast<int>(std::ceil(seconds / fixedFrame)));
        for (int frame = 0; frame < count && !engine.QuitRequested(); ++frame) engine.Step(fixedFrame);
        return 0;
    }
    const auto [width, height] = *ParseSize(size);
    try {
        engine::Window window(engine, {width, height, !screenshot.empty()});
        if (!screenshot.empty()) return window.Screenshot(frames > 0 ? frames : screenshotFrames, screenshot) ? 0 : 1;
        window.Run(frames);
    } catch (const engine::Fault& fault) {
        engine::Debug::LogException(fault, "window");
        return 1;
    }
    return 0;
}
