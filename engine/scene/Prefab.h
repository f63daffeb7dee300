#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/detail/AssetTable.h"

namespace engine {

class GameObject;
class Transform;

/// A template or a scene read from JSON (format: docs/data-formats.md): one top-level object for a
/// template, a list of them for a scene. The objects are built on first use into a prototype tree
/// outside the scene, which `Instantiate` copies; sprite and other asset references are resolved then,
/// so the bundles they name need not be loaded when the template is read.
class Prefab {
public:
    /// Throws `Fault` when the text is not JSON.
    static std::unique_ptr<Prefab> Parse(std::string name, std::string_view text);
    /// Throws `Fault` when the file cannot be read or is not JSON.
    static std::unique_ptr<Prefab> FromFile(const std::filesystem::path& file, std::string name);
    ~Prefab();
    /// Lets bundles and resources read ".json" files as templates.
    static void RegisterAssetReader();

    const std::string& Name() const { return name_; }

    /// The prototype of a template's one top-level object, built on first use. Throws `Fault` for bad
    /// data or a file with several top-level objects, `MissingAssetFault` for a missing asset.
    const GameObject& Root() const;
    /// A copy of the template under `parent` (the scene root when null); creation steps run here.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    /// Copies every top-level object to the scene root, in order, as one tree, so references between
    /// them point into the copies; each gets its creation steps once it is in place.
    std::vector<GameObject*> InstantiateScene() const;

private:
    Prefab(std::string name, nlohmann::ordered_json data);
    const GameObject& PrototypeHolder() const;

    std::string name_;
    /// Null once the prototype is built.
    mutable nlohmann::ordered_json data_;
    mutable std::unique_ptr<GameObject> prototypeHolder_;
};

}  // namespace engine

template <>
struct engine::detail::AssetTraits<engine::Prefab> : AssetTraitsOf<AssetKind::Template> {};
