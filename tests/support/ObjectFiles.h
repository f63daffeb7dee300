/*
 * Collects the paths of an asset root's JSON files: `Loading.json` at the top, plus those directly
 * inside `Android/scene` and `Android/prefab`.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace quintile::test {

/// Every scene and template file of an asset root.
inline std::vector<std::filesystem::path> ObjectFiles(const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(assets / "Loading.json")) files.push_back(assets / "Loading.json");
    for (const char* bundle : {"scene", "prefab"}) {
        const std::filesystem::path folder = assets / "Android" / bundle;
        // Iterating a missing folder would throw, so a root without it just adds nothing.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace quintile::test
