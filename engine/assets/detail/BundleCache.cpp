/*
 * Keeps one load per bundle name, shared by blocking and asynchronous requests. LoadAsync queues a
 * new load, and RunFrame steps the front of the queue within a time budget; Load, or Bundle on a
 * request, finishes a load on the spot. A queued load finished that way stays in the queue until
 * RunFrame finds it done and removes it.
 */
#include "engine/assets/detail/BundleCache.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/MissingAssetFault.h"
#include "engine/assets/detail/BundleLoad.h"
#include "engine/platform/Ascii.h"
#include "engine/platform/Paths.h"

namespace engine::detail {

BundleCache::BundleCache() = default;

BundleCache::~BundleCache() = default;

std::shared_ptr<BundleLoad> BundleCache::Start(std::string key) {
    // A bundle is one folder of "Android/"; a name that is a path names none.
    std::filesystem::path folder;
    try {
        if (key.find('/') != std::string::npos) throw Fault("a bundle name is not a path");
        folder = Paths::Inside(Paths::DataPath() / "Android", key);
    } catch (const Fault& fault) {
        throw MissingAssetFault("there is no bundle '" + key + "': " + fault.what());
    }
    auto load = std::make_shared<BundleLoad>(key, std::move(folder));
    loads_[std::move(key)] = load;
    return load;
}

AssetBundle& BundleCache::Load(std::string_view name) {
    std::string key = Ascii::ToLower(name);
    const auto it = loads_.find(key);
    // Held by value, since Complete may erase the table's own pointer to a failed load.
    const std::shared_ptr<BundleLoad> load = it != loads_.end() ? it->second : Start(std::move(key));
    return Complete(*load);
}

BundleRequest BundleCache::LoadAsync(std::string_view name) {
    std::string key = Ascii::ToLower(name);
    if (const auto it = loads_.find(key); it != loads_.end()) return BundleRequest(it->second);
    auto load = Start(std::move(key));
    queue_.push_back(load);
    return BundleRequest(load);
}

AssetBundle& BundleCache::Complete(BundleLoad& load) {
    load.Finish();
    // Comes before Bundle, so that the entry is already gone if Bundle throws the failure.
    ForgetIfFailed(load);
    return load.Bundle();
}

void BundleCache::ForgetIfFailed(const BundleLoad& load) {
    if (!load.Failed()) return;
    const auto it = loads_.find(load.Name());
    // An old request may complete a failed load after a new one has started under the same name;
    // comparing pointers keeps the new one in the table.
    if (it != loads_.end() && it->second.get() == &load) loads_.erase(it);
}

void BundleCache::RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    bool worked = false;
    while (!queue_.empty()) {
        const std::shared_ptr<BundleLoad> load = queue_.front();
        if (load->IsDone()) {
            ForgetIfFailed(*load);
            queue_.pop_front();
            continue;
        }
        // The first step runs whatever the budget, so a queued load always advances. With 4000
        // microseconds and steps of 3000, two steps run: the check passes at 3000 and stops at
        // 6000.
        if (worked && std::chrono::steady_clock::now() - start >= budget_) break;
        load->Step();
        worked = true;
    }
}

}  // namespace engine::detail
