#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/FontAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Prefab.h"

namespace engine::detail {

enum class AssetKind { Template, Sprite, AudioClip, TextAsset, FontAsset };

template <class T>
constexpr AssetKind KindOf() {
    if constexpr (std::is_same_v<T, Prefab>)
        return AssetKind::Template;
    else if constexpr (std::is_same_v<T, Sprite>)
        return AssetKind::Sprite;
    else if constexpr (std::is_same_v<T, AudioClip>)
        return AssetKind::AudioClip;
    else if constexpr (std::is_same_v<T, TextAsset>)
        return AssetKind::TextAsset;
    else if constexpr (std::is_same_v<T, FontAsset>)
        return AssetKind::FontAsset;
    else
        static_assert(sizeof(T) == 0, "not an asset type");
}

std::string_view KindName(AssetKind kind);

/// The assets of one bundle or of the resources folder, by kind and name. The kind of a file follows
/// from its extension: .json template or scene, .png sprite, .wav and .ogg audio clip, .txt text, .font font.
class AssetTable {
public:
    /// The kind a file holds, or nothing for an extension that names none.
    static std::optional<AssetKind> KindOfFile(const std::filesystem::path& file);
    /// The extensions of files of that kind.
    static std::vector<std::string_view> ExtensionsOf(AssetKind kind);

    /// Reads `file` as the asset its extension names and keeps it under `name`, replacing an asset of
    /// the same kind and name. Throws `Fault` when the file does not read as that kind.
    void Add(const std::filesystem::path& file, std::string name);

    template <class T>
    const T* Find(std::string_view name) const {
        const auto& assets = std::get<Map<T>>(maps_);
        const auto it = assets.find(name);
        return it == assets.end() ? nullptr : it->second.get();
    }

private:
    template <class T>
    void Read(const std::filesystem::path& file, std::string name);

    template <class T>
    using Map = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    std::tuple<Map<Prefab>, Map<Sprite>, Map<AudioClip>, Map<TextAsset>, Map<FontAsset>> maps_;
};

}  // namespace engine::detail
