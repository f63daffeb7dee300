#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/assets/BundleRequest.h"
#include "engine/assets/MissingAssetFault.h"
#include "engine/assets/detail/AssetTable.h"

namespace engine {

/// A folder of assets under "Android/<lower-case name>/" of the asset root, loaded once per engine
/// and kept until the engine ends. Asset names are file names without their extension; the kind
/// follows from the extension (see `detail::AssetTable`). A file that does not read is left out and
/// logged; a template is read when it is first asked for.
class AssetBundle {
public:
    /// The bundle of that name ("Audio" and "audio" are the same bundle), loaded now if it is not
    /// yet; an asynchronous load still running is finished first. Throws `MissingAssetFault` when
    /// the folder is missing.
    static AssetBundle& Load(std::string_view name);
    /// Loads the bundle over the next frames; the request of a loaded bundle is done at once.
    static BundleRequest LoadAsync(std::string_view name);
    /// Work done for asynchronous loads each frame: one asset, then more while `budget` lasts.
    static void SetAsyncFrameBudget(std::chrono::microseconds budget);

    /// The lower-case name.
    const std::string& Name() const { return name_; }

    template <class T>
    const T* Find(std::string_view assetName) const {
        return assets_.Find<T>(assetName);
    }
    /// Throws `MissingAssetFault` when the bundle has no asset of that kind and name.
    template <class T>
    const T& LoadAsset(std::string_view assetName) const {
        if (const T* asset = Find<T>(assetName)) return *asset;
        ThrowMissing(detail::KindOf<T>(), assetName);
    }

private:
    friend class detail::BundleLoad;

    explicit AssetBundle(std::string name) : name_(std::move(name)), assets_("bundle '" + name_ + "'") {}
    [[noreturn]] void ThrowMissing(detail::AssetKind kind, std::string_view assetName) const;

    std::string name_;
    detail::AssetTable assets_;
};

}  // namespace engine
