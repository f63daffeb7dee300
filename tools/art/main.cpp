// Renders every sprite of the kit and of the SVG sources to PNG files, the same bytes on every run.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"
#include "tools/art/Kit.h"
#include "tools/art/Studio.h"

namespace {

/// The PNG files of `folder` that no sprite of `names` accounts for.
std::vector<std::string> Strays(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::vector<std::string> strays;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".png" && std::find(names.begin(), names.end(), stem) == names.end()) {
            strays.push_back(entry.path().filename().string());
        }
    }
    return strays;
}

}  // namespace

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
    CLI11_PARSE(app, argc, argv);

    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int faults = 0;
    try {
        const art::Studio studio(sources, fonts);
        const std::vector<std::string> names = art::SpriteNames(sources);
        const std::filesystem::path target =
            check ? std::filesystem::temp_directory_path() / ("quintile-art-" + std::to_string(getpid())) : out;
        std::filesystem::create_directories(target);
        for (const std::string& name : names) {
            const std::string file = name + ".png";
            try {
                art::DrawSprite(studio, name).SavePng(target / file);
            } catch (const engine::Fault& fault) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), fault.what());
                ++faults;
                continue;
            }
            if (check && (!std::filesystem::exists(out / file) ||
                          engine::File::ReadAllText(out / file) != engine::File::ReadAllText(target / file))) {
                std::fprintf(stderr, "%s differs from what the generator makes: run scripts/art\n", file.c_str());
                ++faults;
            }
        }
        if (check) {
            std::filesystem::remove_all(target);
            for (const std::string& stray : Strays(out, names)) {
                std::fprintf(stderr, "%s comes from no source\n", stray.c_str());
                ++faults;
            }
        }
        if (faults == 0) std::printf("%zu sprites %s %s\n", names.size(), check ? "match" : "written to", out.c_str());
    } catch (const engine::Fault& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        ++faults;
    }
    TTF_Quit();
    SDL_Quit();
    return faults == 0 ? 0 : 1;
}
