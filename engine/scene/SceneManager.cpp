/*
 * Keeps scene builders by name and carries a switch through three steps: `LoadScene` resolves the
 * name and queues the builder, `TakePendingScene` moves it to `building_` and hands back the name,
 * and `Build` runs it. `Build` therefore relies on a `TakePendingScene` just before it.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/Prefab.h"

#include <utility>

#include "engine/platform/SaveQueue.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Guard.h"

namespace engine {

SceneManager::SceneManager() {
    Prefab::RegisterAssetReader();
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::AddSource(Source source) {
    sources_.push_back(std::move(source));
}

SceneManager::Builder SceneManager::FindBuilder(std::string_view name) const {
    // A registered name wins outright: the sources are not asked about it, even if its builder is
    // empty.
    if (const auto it = builders_.find(name); it != builders_.end()) return it->second;
    for (const auto& source : sources_) {
        if (Builder builder = source(name)) return builder;
    }
    return {};
}

bool SceneManager::HasScene(std::string_view name) const {
    return static_cast<bool>(FindBuilder(name));
}

void SceneManager::LoadScene(std::string_view name) {
    Builder builder = FindBuilder(name);
    if (!builder) throw Fault("scene '" + std::string(name) + "' is not known");
    // A second request before the switch is taken replaces the first.
    pending_ = PendingScene{std::string(name), std::move(builder)};
}

std::optional<std::string> SceneManager::TakePendingScene() {
    if (!pending_) return std::nullopt;
    // Emptying `pending_` here lets a `LoadScene` made while the new scene is built queue the next
    // switch.
    PendingScene scene = std::exchange(pending_, std::nullopt).value();
    building_ = std::move(scene.builder);
    return std::move(scene.name);
}

void SceneManager::Build(const std::string& name) {
    // The saves of the scene that ended (its destruction steps included) land before the next begins.
    SaveQueue::Current().Drain();
    activeScene_ = name;
    const Builder builder = std::exchange(building_, nullptr);
    RunGuarded("scene " + name, "build", builder);
}

}  // namespace engine
