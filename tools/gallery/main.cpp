// Renders every scene, every template and every registered page headless to PNG, for several language
// entries and screen sizes, so each screen can be looked at without playing to it.
#include <CLI/CLI.hpp>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameComponents.h"
#include "engine/main/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSources.h"
#include "model/LanguageManager.h"
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/Stage.h"

namespace {

namespace fs = std::filesystem;
using gallery::PageContext;

struct Entry {
    // `name` labels the output folder and the page context; the two codes are what reach the
    // engine settings.
    std::string_view name;
    std::string_view language;
    std::string_view region;
};
// The device language and region that choose each entry; Portuguese has the longest words, and Thai stacks
// marks above its letters.
constexpr std::array<Entry, 6> entries{{{"English", "en", "US"},
                                        {"Spanish", "es", "ES"},
                                        {"Arabic", "ar", "SA"},
                                        {"Japanese", "ja", "JP"},
                                        {"Portuguese", "pt", "BR"},
                                        {"Thai", "th", "TH"}}};
// The first two share the shape 9:16 at different resolutions, and the third is taller. With six
// entries, each shot is drawn 18 times.
constexpr std::array<std::pair<int, int>, 3> sizes{{{1080, 1920}, {720, 1280}, {1080, 2340}}};
// One second in eight long frames: pop-ups have scaled in and first tweens have run, and the software
// renderer draws eight frames, not sixty.
constexpr int framesPerShot = 8;
// Times framesPerShot this makes the second that pages count on (8 × 0.125 = 1); a page that
// delays an effect by 0.8 s would miss its picture if the product shrank.
constexpr float secondsPerFrame = 0.125f;

// A picture repeated for each entry and size. Pages drawn once do not become shots; main handles
// them by itself.
struct Shot {
    std::string name;
    std::function<void(const PageContext&)> build;
};

// Names of the .json files directly in `folder`, without the extension; a missing folder gives an
// empty list.
std::vector<std::string> Stems(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory iteration has no fixed order, so sorting keeps the drawing order the same between
    // runs.
    std::sort(names.begin(), names.end());
    return names;
}

// Lists the shots in drawing order: the loading scene, the other scenes, the templates that stand
// on their own, then the repeated pages.
std::vector<Shot> ScreenShots(const fs::path& assetRoot) {
    std::vector<Shot> shots;
    const auto scene = [&shots](const std::string& name) {
        // The name is captured by value because the shot outlives the loop variable it came from.
        shots.push_back({name, [name](const PageContext&) { gallery::OpenScene(name); }});
    };
    if (fs::exists(assetRoot / "Loading.json")) scene("Loading");
    for (const std::string& name : Stems(assetRoot / "Android" / "scene")) scene(name);
    // A template that a page opens initialised would show bare placeholders on its own page.
    std::set<std::string> shownByPages;
    // Pages drawn once count here too, so a template shown by one also loses its bare page.
    for (const gallery::Page& page : gallery::Pages()) shownByPages.insert(page.shows.begin(), page.shows.end());
    for (const std::string& name : Stems(assetRoot / "Android" / "prefab")) {
        if (shownByPages.contains(name) || gallery::IsPartOfAnotherScreen(name)) continue;
        shots.push_back({name, [name](const PageContext&) { gallery::ShowTemplate(name); }});
    }
    for (const gallery::Page& page : gallery::Pages()) {
        if (!page.once) shots.push_back({page.name, page.build});
    }
    return shots;
}

/// A fresh engine and offscreen window for one picture; false (logged) when building or writing it fails.
bool Render(const PageContext& context, const Entry& entry, const fs::path& dataDir,
            const std::function<void(const PageContext&)>& build, const fs::path& file) {
    std::error_code ignored;
    // The data folder is emptied before each picture, so nothing saved by the previous one carries
    // over.
    fs::remove_all(dataDir, ignored);
    fs::create_directories(dataDir);
    fs::create_directories(file.parent_path());
    engine::EngineSettings settings;
    settings.dataDir = dataDir;
    settings.assetRoot = context.assetRoot;
    settings.headless = true;
    settings.language = std::string(entry.language);
    settings.region = std::string(entry.region);
    try {
        engine::Engine engine(settings);
        // Comes before the language load and the build, so dates and random draws made there start
        // from the fixed clock and seed.
        gallery::ResetChance();
        engine.Scenes().AddSource(engine::SceneSources::FromFolder(context.assetRoot));
        engine.Scenes().AddSource(engine::SceneSources::FromBundle("scene"));
        LanguageManager::GetInstance().LoadLanguage();
        // Declared after the engine it refers to, so it is destroyed first, also when the build
        // throws.
        engine::Window window(engine, {context.width, context.height, true});
        build(context);
        // The frames run after the build. One that used OpenScene has already advanced the clock
        // by 0.02 s, so its picture is taken at 1.02 s or later.
        for (int frame = 0; frame < framesPerShot; ++frame) {
            window.HandleEvents();
            gallery::Step(secondsPerFrame);
        }
        return window.GetRenderer().SaveScreenshot(file);
    } catch (const std::exception& fault) {
        // One broken screen must not stop the others from being drawn.
        std::fprintf(stderr, "%s: %s\n", file.c_str(), fault.what());
        return false;
    }
}

}  // namespace

// Draws the once-only pages first, then the shots for each entry and size. Pictures are made one
// after another and share one data folder, which is why Render can empty it each time.
int main(int argc, char** argv) {
    CLI::App app{"Quintile screen gallery"};
    fs::path assetRoot;
    fs::path out;
    std::vector<std::string> only;
    app.add_option("--assets", assetRoot, "Asset folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Folder of the pictures")->required();
    app.add_option("--only", only, "Draw only the scenes, templates or pages of these names");
    CLI11_PARSE(app, argc, argv);

    // Done once, ahead of the engines that Render creates for the single pictures.
    RegisterGameComponents();
    std::string pattern = (fs::temp_directory_path() / "quintile-gallery-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and `pattern`
    // holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make a data folder\n");
        return 1;
    }
    const fs::path dataDir = pattern;
    // Names must match exactly; without --only everything is wanted.
    const auto wanted = [&only](const std::string& name) {
        return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
    };
    int pictures = 0;
    int failures = 0;
    const auto draw = [&](const PageContext& context, const Entry& entry,
                          const std::function<void(const PageContext&)>& build, const fs::path& file) {
        // Both branches are int variables, so the increment lands on the counter that the result
        // selects.
        ++(Render(context, entry, dataDir, build, file) ? pictures : failures);
    };
    for (const gallery::Page& page : gallery::Pages()) {
        if (!page.once || !wanted(page.name)) continue;
        // Width and height are left out and keep their defaults, 1080 × 1920, unless the page has
        // a size function. These pages use the first entry, English.
        PageContext context{assetRoot, std::string(entries.front().name)};
        if (page.size) std::tie(context.width, context.height) = page.size(context);
        draw(context, entries.front(), page.build, out / (page.name + ".png"));
    }
    // Built once and reused, since the list depends on the assets and pages but not on the entry
    // or size.
    const std::vector<Shot> shots = ScreenShots(assetRoot);
    for (const Entry& entry : entries) {
        for (const auto& [width, height] : sizes) {
            const PageContext context{assetRoot, std::string(entry.name), width, height};
            // For example, the scene "Main" in Arabic at 720 × 1280 goes to
            // Arabic/720x1280/Main.png under the output folder.
            const fs::path folder = out / entry.name / (std::to_string(width) + "x" + std::to_string(height));
            for (const Shot& shot : shots) {
                if (wanted(shot.name)) draw(context, entry, shot.build, folder / (shot.name + ".png"));
            }
        }
    }
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
    std::printf("%d pictures in %s, %d failed\n", pictures, out.c_str(), failures);
    // A single failed picture makes the exit status 1, though the others are still written.
    return failures == 0 ? 0 : 1;
}
