/*
 * Generates a set of files by name, either straight into the output folder or into a scratch
 * folder for comparison with it. A check runs in two passes: first each name is made and compared
 * byte for byte, then the output folder is searched for leftovers. Both passes add to one fault
 * count, and a failing name does not stop the rest.
 */
#include "tools/common/Reproduce.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"

namespace tools {

namespace {

bool SameBytes(const std::filesystem::path& left, const std::filesystem::path& right) {
    return engine::File::ReadAllText(left) == engine::File::ReadAllText(right);
}

}  // namespace

int WriteOrCheck(const std::filesystem::path& out, std::string_view extension, const std::vector<std::string>& names,
                 const MakeFile& make, bool check, std::string_view regenerate) {
    // The process id in the scratch name keeps two checks running at once out of each other's
    // files.
    const std::filesystem::path target =
        check ? std::filesystem::temp_directory_path() / ("quintile-generated-" + std::to_string(getpid())) : out;
    std::filesystem::create_directories(target);
    int faults = 0;
    for (const std::string& name : names) {
        const std::string file = name + std::string(extension);
        try {
            make(name, target / file);
        } catch (const engine::Fault& fault) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), fault.what());
            ++faults;
            // Skipping the comparison counts a failed name once, not again as missing or
            // different.
            continue;
        }
        if (!check) continue;
        // Tested first, so an absent file is never read and the message can tell the two cases
        // apart.
        const bool present = std::filesystem::exists(out / file);
        if (!present || !SameBytes(out / file, target / file)) {
            std::fprintf(stderr, "%s %s: run %.*s\n", (out / file).c_str(),
                         present ? "is not what the generator makes" : "is missing",
                         static_cast<int>(regenerate.size()), regenerate.data());
            ++faults;
        }
    }
    if (!check) return faults;
    std::filesystem::remove_all(target);
    if (!std::filesystem::is_directory(out)) return faults + 1;
    // With names {"a"} and extension ".json", a.json passes, b.json adds a fault and b.txt is
    // ignored.
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == extension && std::find(names.begin(), names.end(), stem) == names.end()) {
            std::fprintf(stderr, "%s comes from no generator source\n", entry.path().c_str());
            ++faults;
        }
    }
    return faults;
}

}  // namespace tools
