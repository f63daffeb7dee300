/*
 * Forwards polling to the shared load, but fetches the bundle through the current cache, which
 * finishes the load and forgets a failed one.
 */
#include "engine/assets/BundleRequest.h"

#include "engine/assets/detail/BundleCache.h"
#include "engine/assets/detail/BundleLoad.h"

namespace engine {

bool BundleRequest::IsDone() const {
    return load_->IsDone();
}

float BundleRequest::Progress() const {
    return load_->Progress();
}

AssetBundle& BundleRequest::Bundle() const {
    return detail::BundleCache::Current().Complete(*load_);
}

}  // namespace engine
