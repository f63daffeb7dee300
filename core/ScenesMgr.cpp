#include "core/ScenesMgr.h"

#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/main/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

engine::Routine ShowLoadingThenSwitch(std::string name, std::function<void()> callback) {
    // Scenes are built from data at the switch itself, so the load part of the bar is already done.
    constexpr int target = 90;
    for (int displayed = 0; displayed < target;) {
        ++displayed;
        EventCenter::GetInstance().EventTrigger<int>(LOAD_BAR_UPDATE, displayed);
        co_await engine::NextFrame();
    }
    if (callback) callback();
    engine::Engine::Current().Scenes().LoadScene(name);
}

}  // namespace

void ScenesMgr::LoadScene(const std::string& name, const std::function<void()>& callback) {
    engine::Engine::Current().Scenes().LoadScene(name);
    if (callback) callback();
}

void ScenesMgr::LoadSceneAsyn(const std::string& name, std::function<void()> callback) {
    MonoManager::GetInstance().StartCoroutine(ShowLoadingThenSwitch(name, std::move(callback)));
}
