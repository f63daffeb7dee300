#pragma once

#include <functional>
#include <string>

#include "core/BaseManager.h"

/// Scene switching by name. The switch happens after the current frame's work, so the caller's step
/// (and the callback) still run in the old scene.
class ScenesMgr : public BaseManager<ScenesMgr> {
public:
    void LoadScene(const std::string& name, const std::function<void()>& callback = {});
    /// Counts a displayed percentage up to 90, one per frame, raising `LOAD_BAR_UPDATE` with it; then
    /// calls the callback and switches to the scene.
    void LoadSceneAsyn(const std::string& name, std::function<void()> callback);
};
