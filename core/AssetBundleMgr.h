#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/BaseManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleRequest.h"
#include "engine/assets/MissingAssetFault.h"

/// The asset-bundle cache: bundles by lower-case name, each loaded once and kept for the run; a bundle
/// that failed to load is cached as missing and never tried again.
class AssetBundleMgr : public BaseManager<AssetBundleMgr> {
public:
    /// The bundle, or nothing when it cannot be loaded.
    engine::AssetBundle* GetAssetBundle(std::string_view name);
    /// Starts loading a bundle over the next frames; nothing for an empty name. Not cached: the
    /// caller waits for it and hands the bundle to `Add`.
    std::optional<engine::BundleRequest> LoadAssetbundleAsync(std::string_view name);
    /// Caches a bundle under the name as given; a name already cached keeps its first bundle.
    void Add(const std::string& name, engine::AssetBundle* bundle);
    /// A named asset of a bundle; a missing bundle or asset is a fault.
    template <class T>
    const T& GetObject(std::string_view bundleName, std::string_view assetName);
    /// Forgets the cached bundle. Its assets stay loaded with the engine, so `unloadAll` changes nothing.
    void UnloadBundle(const std::string& name, bool unloadAll);
    void UnLoadAll();
    /// The lines of the built-in text asset "AssetBundleConfig".
    std::vector<std::string> GetAssetBundleList();
    void LoadCommon();

    std::unordered_map<std::string, engine::AssetBundle*> bundleDic;
};

template <class T>
const T& AssetBundleMgr::GetObject(std::string_view bundleName, std::string_view assetName) {
    engine::AssetBundle* bundle = GetAssetBundle(bundleName);
    if (!bundle) throw engine::MissingAssetFault("bundle '" + std::string(bundleName) + "' is missing");
    return bundle->LoadAsset<T>(assetName);
}
