#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"

namespace engine {

/// Names an asset in text, as templates do: "<bundle>:<asset>" ("image:Element_3") for an asset of a
/// bundle, "Resources:<path>" ("Resources:Font/FZZDHJW") for a built-in resource.
class AssetReference {
public:
    /// Loads the bundle when needed. Throws `MissingAssetFault` when the asset is not there and
    /// `Fault` for a text that names no bundle.
    template <class T>
    static const T& Resolve(std::string_view reference) {
        const auto [source, name] = Split(reference);
        if (source == resourcesPrefix) return Resources::Load<T>(name);
        return AssetBundle::Load(source).LoadAsset<T>(name);
    }

    static constexpr std::string_view resourcesPrefix = "Resources";

private:
    struct Parts {
        std::string_view source;
        std::string_view name;
    };
    static Parts Split(std::string_view reference);
};

}  // namespace engine
