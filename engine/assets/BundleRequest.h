#pragma once

#include <memory>

namespace engine {

class AssetBundle;

namespace detail {
class BundleCache;
class BundleLoad;
}  // namespace detail

/// An asynchronous bundle load, polled for progress or awaited by a routine:
/// `co_await WaitFor(request);`. Cheap to copy; every copy names the same load.
class BundleRequest {
public:
    bool IsDone() const;
    /// From 0 to 1 as the bundle's assets are read; 1 once done, also after a failure.
    float Progress() const;
    /// The loaded bundle. A load still running is finished at once. Throws `MissingAssetFault`
    /// when the bundle could not be loaded.
    AssetBundle& Bundle() const;

private:
    friend class detail::BundleCache;
    explicit BundleRequest(std::shared_ptr<detail::BundleLoad> load) : load_(std::move(load)) {}

    std::shared_ptr<detail::BundleLoad> load_;
};

}  // namespace engine
