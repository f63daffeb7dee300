/*
 * Sorts files into asset kinds by extension and keeps the assets of one owner by kind and name.
 * One static table of kinds, shared by all asset tables, decides which reader turns a file into an
 * object and whether reading may wait. Adding a file finds its row there and stores either the
 * finished asset or just the path; a lookup reads a noted file on the spot. Templates start
 * without a reader, so SetReader has to be called before the first one is added.
 */
#include "engine/assets/detail/AssetTable.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace engine::detail {

namespace {

/// One row per kind: its name in messages, its file extensions, how a file of it is read and the extension
/// of a file beside it (same name) that its reader reads too, if any.
struct KindEntry {
    AssetKind kind;
    std::string_view name;
    std::vector<std::string_view> extensions;
    AssetTable::Reader read;
    std::string_view sidecar{};
    bool readOnDemand = false;
};

template <class T>
AssetTable::Reader ReaderOf() {
    return [](const std::filesystem::path& file, std::string name) -> AssetTable::Asset {
        // The pointer is created as shared_ptr<const T> before it becomes the untyped Asset, so
        // its deleter still destroys a T.
        return std::shared_ptr<const T>(T::FromFile(file, std::move(name)));
    };
}

// Built on first use and returned as mutable, because SetReader fills in a row later.
std::array<KindEntry, assetKindCount>& Kinds() {
    // In the order of `AssetKind`.
    static std::array<KindEntry, assetKindCount> kinds{{
        {AssetKind::Template, "template", {".json"}, nullptr, {}, true},
        {AssetKind::Sprite, "sprite", {".png"}, ReaderOf<Sprite>(), ".meta", true},
        {AssetKind::AudioClip, "audio clip", {".wav", ".ogg"}, ReaderOf<AudioClip>()},
        {AssetKind::TextAsset, "text asset", {".txt"}, ReaderOf<TextAsset>()},
        {AssetKind::FontAsset, "font", {".font"}, ReaderOf<FontAsset>()},
    }};
    return kinds;
}

KindEntry& EntryOf(AssetKind kind) {
    // The enum value is the row index, so a row out of order would hand out another kind's reader.
    return Kinds()[static_cast<std::size_t>(kind)];
}

}  // namespace

std::string_view KindName(AssetKind kind) {
    return EntryOf(kind).name;
}

void AssetTable::SetReader(AssetKind kind, Reader reader) {
    EntryOf(kind).read = std::move(reader);
}

std::optional<AssetKind> AssetTable::KindOfFile(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    for (const KindEntry& entry : Kinds()) {
        for (const std::string_view candidate : entry.extensions) {
            // Compared exactly, case included: ".PNG" does not match ".png".
            if (candidate == extension) return entry.kind;
        }
    }
    return std::nullopt;
}

bool AssetTable::IsSidecar(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return std::any_of(Kinds().begin(), Kinds().end(),
                       [&](const KindEntry& entry) { return !entry.sidecar.empty() && entry.sidecar == extension; });
}

std::vector<std::string_view> AssetTable::ExtensionsOf(AssetKind kind) {
    return EntryOf(kind).extensions;
}

namespace {

const KindEntry& ReadableEntryOf(const std::filesystem::path& file) {
    const auto kind = AssetTable::KindOfFile(file);
    if (!kind) throw Fault("'" + file.string() + "' is not an asset file");
    const KindEntry& entry = EntryOf(*kind);
    // Checked for on-demand files too, so a missing reader shows when the file is added and not at
    // its first lookup.
    if (!entry.read) throw Fault("no reader for " + std::string(entry.name) + " files such as '" + file.string() + "'");
    return entry;
}

}  // namespace

void AssetTable::Add(const std::filesystem::path& file, std::string name) {
    const KindEntry& entry = ReadableEntryOf(file);
    // The reader runs before the map is touched, so when it throws, an earlier asset of that name
    // stays. It gets a copy of the name, which is still needed as the key below.
    Asset asset = entry.read(file, name);
    maps_[static_cast<std::size_t>(entry.kind)][std::move(name)] = {std::move(asset), {}};
}

void AssetTable::AddOnDemand(const std::filesystem::path& file, std::string name) {
    const KindEntry& entry = ReadableEntryOf(file);
    if (!entry.readOnDemand) return Add(file, std::move(name));
    maps_[static_cast<std::size_t>(entry.kind)][std::move(name)] = {nullptr, file};
}

const void* AssetTable::FindAsset(AssetKind kind, std::string_view name) const {
    auto& assets = maps_[static_cast<std::size_t>(kind)];
    const auto found = assets.find(name);
    if (found == assets.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.asset) {
        try {
            entry.asset = EntryOf(kind).read(entry.file, found->first);
        } catch (const std::exception& error) {
            Debug::LogError(owner_ + ": " + error.what());
            // With the entry gone, the error is logged once and later lookups simply find nothing.
            assets.erase(found);
            return nullptr;
        }
    }
    // The table keeps its share of the asset; the caller gets a plain pointer that must not be
    // relied on once the entry is replaced.
    return entry.asset.get();
}

}  // namespace engine::detail
