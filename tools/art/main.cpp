// Renders every sprite of the kit and of the SVG sources to PNG files, and the border of each sliced one to
// a ".meta" file beside it, the same bytes on every run.
#include <SDL.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"
#include "tools/art/Borders.h"
#include "tools/art/Kit.h"
#include "tools/art/Studio.h"
#include "tools/common/Reproduce.h"

// Options are parsed first, then sprites and borders go through WriteOrCheck in two passes whose
// results are summed. The exit code is 0 only when that sum is zero and nothing was thrown.
int main(int argc, char** argv) {
    CLI::App app{"Quintile sprite generator"};
    std::filesystem::path sources;
    std::filesystem::path fonts;
    std::filesystem::path out;
    bool check = false;
    app.add_option("--sources", sources, "Folder of <Name>.svg sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--fonts", fonts, "The built-in resources' Font folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Folder of the PNG files")->required();
    app.add_flag("--check", check, "Write nothing: fail unless --out holds exactly what a run would write");
    // Returns from main on --help or bad options, before SDL is started, so there is nothing to
    // shut down.
    CLI11_PARSE(app, argc, argv);

    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int faults = 0;
    try {
        const art::Studio studio(sources, fonts);
        const std::vector<std::string> names = art::SpriteNames(sources);
        // The callback draws one sprite at a time, so no more than one finished picture is held
        // here. The same call serves --check, which is passed on as the check flag.
        faults = tools::WriteOrCheck(
            out, ".png", names,
            [&studio](const std::string& name, const std::filesystem::path& file) {
                art::DrawSprite(studio, name).SavePng(file);
            },
            check, "scripts/art");
        std::vector<std::string> sliced;
        for (const auto& [name, border] : art::SpriteBorders()) sliced.push_back(name);
        faults += tools::WriteOrCheck(
            out, ".meta", sliced,
            [](const std::string& name, const std::filesystem::path& file) {
                // The names were gathered from SpriteBorders itself, so this lookup finds an entry
                // for each.
                engine::File::WriteAllText(file, art::BorderFile(art::SpriteBorders().at(name)));
            },
            check, "scripts/art");
        if (faults == 0) std::printf("%zu sprites %s %s\n", names.size(), check ? "match" : "written to", out.c_str());
    } catch (const engine::Fault& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        // A fault ends the remaining work but still counts, so the shutdown below runs and the
        // exit code is 1.
        ++faults;
    }
    TTF_Quit();
    SDL_Quit();
    return faults == 0 ? 0 : 1;
}
