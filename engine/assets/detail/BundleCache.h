#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/BundleRequest.h"
#include "engine/runtime/ServiceRegistry.h"

namespace engine::detail {

class BundleLoad;

/// The engine's bundles by lower-case name, loaded or loading, and the frame work of asynchronous loads.
class BundleCache : public EngineService<BundleCache> {
public:
    BundleCache();
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    AssetBundle& Load(std::string_view name);
    BundleRequest LoadAsync(std::string_view name);
    /// Finishes `load` now; throws its failure.
    AssetBundle& Complete(BundleLoad& load);
    void SetFrameBudget(std::chrono::microseconds budget) { budget_ = budget; }

private:
    std::shared_ptr<BundleLoad> Start(std::string key);
    /// A failed load leaves the table, so a later request tries again.
    void ForgetIfFailed(const BundleLoad& load);
    void RunFrame();

    ScopedFrameHook hook_{FramePhase::BeforeUpdate, [this] { RunFrame(); }};
    std::map<std::string, std::shared_ptr<BundleLoad>, std::less<>> loads_;
    std::deque<std::shared_ptr<BundleLoad>> queue_;
    std::chrono::microseconds budget_{4000};
};

}  // namespace engine::detail
