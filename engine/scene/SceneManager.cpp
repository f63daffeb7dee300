#include "engine/scene/SceneManager.h"

#include <utility>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace engine {

void SceneManager::RegisterScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) throw Fault("scene '" + std::string(name) + "' is not known");
    pending_ = std::string(name);
}

std::optional<std::string> SceneManager::TakePendingScene() { return std::exchange(pending_, std::nullopt); }

void SceneManager::Build(const std::string& name) {
    activeScene_ = name;
    const auto it = builders_.find(name);
    try {
        it->second();
    } catch (...) {
        Debug::LogCurrentException("building scene " + name);
    }
}

}  // namespace engine
