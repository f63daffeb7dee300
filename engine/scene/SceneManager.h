#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Scenes by name. A switch happens at the end of the frame that asked for it: every object not kept
/// across loads is destroyed, then the new scene is built and its objects get their creation steps.
class SceneManager {
public:
    using Builder = std::function<void()>;

    /// Registers how to build a scene; a later registration under the same name replaces it.
    void RegisterScene(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;
    /// Asks for a switch at the end of this frame. An unknown name is a fault, raised here.
    void LoadScene(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }

private:
    friend class Engine;
    std::optional<std::string> TakePendingScene();
    void Build(const std::string& name);

    std::map<std::string, Builder, std::less<>> builders_;
    std::optional<std::string> pending_;
    std::string activeScene_;
};

}  // namespace engine
