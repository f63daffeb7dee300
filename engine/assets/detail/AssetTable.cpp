#include "engine/assets/detail/AssetTable.h"

#include <array>
#include <utility>

#include "engine/runtime/Fault.h"

namespace engine::detail {

namespace {

constexpr std::array<std::pair<std::string_view, AssetKind>, 6> extensions{{
    {".json", AssetKind::Template},
    {".png", AssetKind::Sprite},
    {".wav", AssetKind::AudioClip},
    {".ogg", AssetKind::AudioClip},
    {".txt", AssetKind::TextAsset},
    {".font", AssetKind::FontAsset},
}};

}  // namespace

std::string_view KindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "template";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::AudioClip:
            return "audio clip";
        case AssetKind::TextAsset:
            return "text asset";
        case AssetKind::FontAsset:
            return "font";
    }
    return "asset";
}

std::optional<AssetKind> AssetTable::KindOfFile(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    for (const auto& [candidate, kind] : extensions) {
        if (candidate == extension) return kind;
    }
    return std::nullopt;
}

std::vector<std::string_view> AssetTable::ExtensionsOf(AssetKind kind) {
    std::vector<std::string_view> found;
    for (const auto& [extension, candidate] : extensions) {
        if (candidate == kind) found.push_back(extension);
    }
    return found;
}

template <class T>
void AssetTable::Read(const std::filesystem::path& file, std::string name) {
    auto asset = T::FromFile(file, name);
    std::get<Map<T>>(maps_)[std::move(name)] = std::move(asset);
}

void AssetTable::Add(const std::filesystem::path& file, std::string name) {
    const auto kind = KindOfFile(file);
    if (!kind) throw Fault("'" + file.string() + "' is not an asset file");
    switch (*kind) {
        case AssetKind::Template:
            Read<Prefab>(file, std::move(name));
            break;
        case AssetKind::Sprite:
            Read<Sprite>(file, std::move(name));
            break;
        case AssetKind::AudioClip:
            Read<AudioClip>(file, std::move(name));
            break;
        case AssetKind::TextAsset:
            Read<TextAsset>(file, std::move(name));
            break;
        case AssetKind::FontAsset:
            Read<FontAsset>(file, std::move(name));
            break;
    }
}

}  // namespace engine::detail
