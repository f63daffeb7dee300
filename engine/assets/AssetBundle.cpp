/*
 * Passes the static loading calls to the current BundleCache, which does the work, and words the
 * fault for a missing asset.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/detail/BundleCache.h"

namespace engine {

AssetBundle& AssetBundle::Load(std::string_view name) {
    return detail::BundleCache::Current().Load(name);
}

BundleRequest AssetBundle::LoadAsync(std::string_view name) {
    return detail::BundleCache::Current().LoadAsync(name);
}

void AssetBundle::SetAsyncFrameBudget(std::chrono::microseconds budget) {
    detail::BundleCache::Current().SetFrameBudget(budget);
}

// LoadAsset ends here after a failed Find; the message names the bundle, the kind and the asset.
void AssetBundle::ThrowMissing(detail::AssetKind kind, std::string_view assetName) const {
    throw MissingAssetFault("bundle '" + name_ + "' has no " + std::string(detail::KindName(kind)) + " '" +
                            std::string(assetName) + "'");
}

}  // namespace engine
