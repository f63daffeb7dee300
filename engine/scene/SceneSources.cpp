/*
 * Turns a bundle or a folder into a scene source: the outer function answers whether a name
 * exists, and the builder it returns instantiates the scene later.
 */
#include "engine/scene/SceneSources.h"

#include "engine/assets/AssetBundle.h"
#include "engine/platform/File.h"
#include "engine/scene/Prefab.h"

namespace engine {

SceneManager::Source SceneSources::FromBundle(std::string bundleName) {
    return [bundleName = std::move(bundleName)](std::string_view name) -> SceneManager::Builder {
        // The bundle is requested at each lookup, not when the source is made. The builder keeps
        // only a pointer, so the template must stay alive until the build.
        const Prefab* scene = AssetBundle::Load(bundleName).Find<Prefab>(name);
        if (!scene) return {};
        return [scene] { scene->InstantiateScene(); };
    };
}

SceneManager::Source SceneSources::FromFolder(std::filesystem::path folder) {
    return [folder = std::move(folder)](std::string_view name) -> SceneManager::Builder {
        std::filesystem::path file = folder / name;
        // Appending keeps dots in the name: "level.1" becomes "level.1.json".
        file += ".json";
        if (!File::Exists(file)) return {};
        return [file, sceneName = std::string(name)] { Prefab::FromFile(file, sceneName)->InstantiateScene(); };
    };
}

}  // namespace engine
