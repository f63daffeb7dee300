#pragma once

namespace engine {
class SceneManager;
}

/// Where the game's scenes come from: the first scene "Loading" from the asset root's "Loading.json",
/// the others from the bundle "scene".
void AddGameSceneSources(engine::SceneManager& scenes);
