#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/FontAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"

namespace engine::detail {

enum class AssetKind { Template, Sprite, AudioClip, TextAsset, FontAsset };
inline constexpr std::size_t assetKindCount = 5;

/// The kind an asset type is read as; one specialisation per type. Templates are the scene module's
/// (`Prefab`), which adds theirs.
template <class T>
struct AssetTraits;
template <AssetKind Kind>
struct AssetTraitsOf {
    static constexpr AssetKind kind = Kind;
};
template <>
struct AssetTraits<Sprite> : AssetTraitsOf<AssetKind::Sprite> {};
template <>
struct AssetTraits<AudioClip> : AssetTraitsOf<AssetKind::AudioClip> {};
template <>
struct AssetTraits<TextAsset> : AssetTraitsOf<AssetKind::TextAsset> {};
template <>
struct AssetTraits<FontAsset> : AssetTraitsOf<AssetKind::FontAsset> {};

template <class T>
constexpr AssetKind KindOf() {
    return AssetTraits<T>::kind;
}

std::string_view KindName(AssetKind kind);

/// The assets of one bundle or of the resources folder, by kind and name. The kind of a file follows
/// from its extension: .json template or scene, .png sprite (with its border in a .meta beside it), .wav and
/// .ogg audio clip, .txt text, .font font.
class AssetTable {
public:
    /// `owner` names the table in the log ("bundle 'prefab'").
    explicit AssetTable(std::string owner = {}) : owner_(std::move(owner)) {}

    using Asset = std::shared_ptr<const void>;
    /// Reads a file as one kind of asset; throws `Fault` when it does not read as that kind.
    using Reader = std::function<Asset(const std::filesystem::path& file, std::string name)>;

    /// Plugs in the reader of a kind whose type lives above the assets module (templates).
    static void SetReader(AssetKind kind, Reader reader);
    /// The kind a file holds, or nothing for an extension that names none.
    static std::optional<AssetKind> KindOfFile(const std::filesystem::path& file);
    /// Whether the file is read with the asset of the same name beside it (a sprite's border), not as one.
    static bool IsSidecar(const std::filesystem::path& file);
    /// The extensions of files of that kind.
    static std::vector<std::string_view> ExtensionsOf(AssetKind kind);

    /// Reads `file` as the asset its extension names and keeps it under `name`, replacing an asset of
    /// the same kind and name. Throws `Fault` when the file does not read as that kind.
    void Add(const std::filesystem::path& file, std::string name);
    /// As `Add`, but a template or sprite is only noted and read when it is first found: a bundle holds far
    /// more of them than a screen uses. One that does not read then is logged under the owner and stays
    /// missing.
    void AddOnDemand(const std::filesystem::path& file, std::string name);

    template <class T>
    const T* Find(std::string_view name) const {
        return static_cast<const T*>(FindAsset(KindOf<T>(), name));
    }

private:
    struct Entry {
        /// Null until a file noted on demand is read.
        Asset asset;
        std::filesystem::path file;
    };

    const void* FindAsset(AssetKind kind, std::string_view name) const;

    std::string owner_;
    // Found entries are read in place.
    mutable std::array<std::map<std::string, Entry, std::less<>>, assetKindCount> maps_;
};

}  // namespace engine::detail
