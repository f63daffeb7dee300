#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/GameComponents.h"
#include "engine/main/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/GameScenes.h"

namespace quintile::test {

/// A headless game on the real assets, set up the way the program starts: the game's components, its
/// scene sources and a journal of the log. Scenes other than the shell's can be stood in for.
class GameHarness {
public:
    GameHarness() : harness(std::string(QUINTILE_SOURCE_DIR) + "/assets") {
        RegisterGameComponents();
        SetUp();
    }

    /// A restart of the game on the same data folder.
    void Restart() {
        harness.Restart();
        SetUp();
    }

    /// An empty scene under `name` that wins over the data's scene of that name.
    void StandIn(const std::string& name) {
        Scenes().RegisterScene(name, [] {});
    }

    /// Switches to the scene and runs the frame that builds it.
    void Open(std::string_view scene) {
        Scenes().LoadScene(scene);
        harness.Step();
    }

    engine::SceneManager& Scenes() { return engine::Engine::Current().Scenes(); }
    const std::string& ActiveScene() { return Scenes().ActiveSceneName(); }

    /// Log lines of errors and exceptions since the start or the last restart.
    std::vector<std::string> Faults() const { return faults; }
    /// Log lines that contain `part`.
    std::vector<std::string> LinesWith(std::string_view part) const {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    template <class T>
    static T& Component(std::string_view objectName) {
        engine::GameObject* object = engine::GameObject::Find(objectName);
        if (!object) throw engine::Fault("no active object '" + std::string(objectName) + "'");
        T* component = object->GetComponent<T>();
        if (!component) throw engine::Fault("'" + std::string(objectName) + "' lacks the asked component");
        return *component;
    }

    engine::testing::Harness harness;

private:
    void SetUp() {
        lines.clear();
        faults.clear();
        engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            lines.push_back(message);
            if (type == engine::LogType::Error || type == engine::LogType::Exception) faults.push_back(message);
        });
        AddGameSceneSources(Scenes());
    }

    std::vector<std::string> lines;
    std::vector<std::string> faults;
};

}  // namespace quintile::test
