// Synthesises every clip the game plays into WAV files, the same bytes on every run.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/common/Reproduce.h"
#include "tools/sound/Clips.h"

int main(int argc, char** argv) {
    CLI::App app{"Quintile sound synthesiser"};
    std::filesystem::path out;
    bool check = false;
    app.add_option("--out", out, "Folder of the WAV files")->required();
    app.add_flag("--check", check, "Write nothing: fail unless --out holds exactly what a run would write");
    // Returns from main with the parser's exit code on bad arguments or a help request.
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::string> names = sound::ClipNames();
    // The callback builds one clip and saves it to the path it is handed. Checking relies on
    // synthesis being repeatable, hence the fixed noise seed.
    const int faults = tools::WriteOrCheck(
        out, ".wav", names,
        [](const std::string& name, const std::filesystem::path& file) { sound::MakeClip(name).SaveWav(file); }, check,
        "scripts/sound");
    if (faults == 0) std::printf("%zu clips %s %s\n", names.size(), check ? "match" : "written to", out.c_str());
    // Collapsed to 0 or 1, since a raw count of 256 could wrap to a successful exit status.
    return faults == 0 ? 0 : 1;
}
