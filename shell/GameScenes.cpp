/*
 * Registers two scene sources, the data folder first and then the bundle "scene", which the
 * loading screen also loads.
 */
#include "shell/GameScenes.h"

#include "engine/platform/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSources.h"

void AddGameSceneSources(engine::SceneManager& scenes) {
    scenes.AddSource(engine::SceneSources::FromFolder(engine::Paths::DataPath()));
    scenes.AddSource(engine::SceneSources::FromBundle("scene"));
}
