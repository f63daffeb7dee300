#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Scenes by name. A switch happens at the end of the frame that asked for it: every object not kept
/// across loads is destroyed, then the new scene is built and its objects get their creation steps.
///
/// A scene is built by a registered builder or, for a name without one, by the first source that
/// knows the name (scenes read from data: see `SceneSources`).
class SceneManager {
public:
    using Builder = std::function<void()>;
    /// The builder of the named scene, or an empty function when the source has no such scene.
    using Source = std::function<Builder(std::string_view name)>;

    /// Plugs the template reader into the asset table, so bundles read scenes and templates.
    SceneManager();

    /// Registers how to build a scene; a later registration under the same name replaces it.
    void RegisterScene(std::string name, Builder builder);
    /// Sources are asked in the order they were added.
    void AddSource(Source source);
    bool HasScene(std::string_view name) const;
    /// Asks for a switch at the end of this frame. An unknown name is a fault, raised here.
    void LoadScene(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }

private:
    friend class Engine;
    struct PendingScene {
        std::string name;
        Builder builder;
    };

    Builder FindBuilder(std::string_view name) const;
    std::optional<std::string> TakePendingScene();
    void Build(const std::string& name);

    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<Source> sources_;
    std::optional<PendingScene> pending_;
    Builder building_;
    std::string activeScene_;
};

}  // namespace engine
