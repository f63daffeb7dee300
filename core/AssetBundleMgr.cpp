/*
 * Keeps bundles in one map under lower-case names, where a null pointer is a real entry that
 * stands for a failed load. GetAssetBundle fills the map on demand, while an asynchronous load
 * stays out of it until the finished bundle comes in through Add. Unloading only erases entries,
 * so the next request for that name loads again.
 */
#include "core/AssetBundleMgr.h"

#include <sstream>

#include "engine/assets/MissingAssetFault.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Ascii.h"
#include "engine/runtime/Debug.h"

engine::AssetBundle* AssetBundleMgr::GetAssetBundle(std::string_view name) {
    const std::string key = engine::Ascii::ToLower(name);
    if (const auto it = bundleDic.find(key); it != bundleDic.end()) return it->second;
    engine::AssetBundle* bundle = nullptr;
    try {
        bundle = &engine::AssetBundle::Load(key);
    } catch (const engine::MissingAssetFault& fault) {
        engine::Debug::LogWarning(std::string("bundle cached as missing: ") + fault.what());
    }
    bundleDic.emplace(key, bundle);
    return bundle;
}

std::optional<engine::BundleRequest> AssetBundleMgr::LoadAssetbundleAsync(std::string_view name) {
    if (name.empty()) return std::nullopt;
    return engine::AssetBundle::LoadAsync(engine::Ascii::ToLower(name));
}

void AssetBundleMgr::Add(const std::string& name, engine::AssetBundle* bundle) {
    // The key must already be lower case: GetAssetBundle searches for "audio", so it would not
    // find an entry added as "Audio".
    bundleDic.emplace(name, bundle);
}

void AssetBundleMgr::UnloadBundle(const std::string& name, bool /*unloadAll*/) {
    bundleDic.erase(name);
}

void AssetBundleMgr::UnLoadAll() {
    std::vector<std::string> names;
    for (const auto& entry : bundleDic) names.push_back(entry.first);
    // Goes through copied names because UnloadBundle erases from the map, which would invalidate a
    // running map iterator.
    for (const auto& name : names) UnloadBundle(name, false);
}

std::vector<std::string> AssetBundleMgr::GetAssetBundleList() {
    const std::string& text = engine::Resources::Load<engine::TextAsset>("AssetBundleConfig").Text();
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    // getline gives no last empty line: "a\nb\n" yields two entries, and this adds the empty
    // third.
    if (!text.empty() && text.back() == '\n') lines.emplace_back();
    return lines;
}

void AssetBundleMgr::LoadCommon() {
    for (const char* name : {"common", "rewardicons", "configs/foods/config0"}) GetAssetBundle(name);
}
