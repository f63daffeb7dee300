#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/SceneManager.h"

namespace engine {

/// Scene sources for `SceneManager::AddSource` that read scenes from data.
class SceneSources {
public:
    /// Scenes kept as templates of a bundle, by asset name ("Main" in bundle "scene").
    static SceneManager::Source FromBundle(std::string bundleName);
    /// Scenes kept as "<name>.json" files in a folder, read each time the scene is built.
    static SceneManager::Source FromFolder(std::filesystem::path folder);
};

}  // namespace engine
