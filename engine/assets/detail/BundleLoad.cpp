/*
 * Reads a folder of asset files into a bundle a piece at a time. The first Step lists the folder
 * and also adds the first file, each later one adds one more, and Finish repeats Step to the end.
 * A file that cannot be added is logged and skipped, while a failure of the listing ends the load
 * and is kept for Bundle to rethrow.
 */
#include "engine/assets/detail/BundleLoad.h"

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "engine/platform/File.h"
#include "engine/runtime/Debug.h"

namespace engine::detail {

BundleLoad::BundleLoad(std::string name, std::filesystem::path folder)
    : name_(std::move(name)), folder_(std::move(folder)), bundle_(new AssetBundle(name_)) {}

BundleLoad::~BundleLoad() = default;

void BundleLoad::List() {
    if (name_.empty()) throw MissingAssetFault("a bundle needs a name");
    if (!File::DirectoryExists(folder_)) {
        throw MissingAssetFault("bundle '" + name_ + "' is missing: no folder '" + folder_.string() + "'");
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (!entry.is_regular_file()) continue;
        if (AssetTable::KindOfFile(entry.path())) {
            files_.push_back(entry.path());
        } else if (!AssetTable::IsSidecar(entry.path())) {
            Debug::LogWarning("bundle '" + name_ + "': '" + entry.path().filename().string() + "' is not an asset");
        }
    }
    // Directory order is the file system's; sort so loads are the same everywhere.
    std::sort(files_.begin(), files_.end());
}

bool BundleLoad::Step() {
    if (done_) return true;
    try {
        if (!listed_) {
            List();
            listed_ = true;
        }
        if (next_ < files_.size()) {
            // The index moves on before the add, so a file that throws is not tried again by the
            // next step.
            const auto& file = files_[next_++];
            try {
                bundle_->assets_.AddOnDemand(file, file.stem().string());
            } catch (const std::exception& error) {
                Debug::LogError("bundle '" + name_ + "': " + error.what());
            }
        }
        // An empty folder ends the load in the first step (0 >= 0); with three files the third
        // call returns true.
        done_ = next_ >= files_.size();
    } catch (...) {
        // A failed load also counts as done, which is what lets Finish leave its loop.
        failure_ = std::current_exception();
        done_ = true;
    }
    return done_;
}

void BundleLoad::Finish() {
    while (!Step()) {
    }
}

float BundleLoad::Progress() const {
    if (done_) return 1.0f;
    if (!listed_ || files_.empty()) return 0.0f;
    return static_cast<float>(next_) / static_cast<float>(files_.size());
}

AssetBundle& BundleLoad::Bundle() const {
    // Before the load has ended, the caller gets the bundle with just the files added so far.
    if (failure_) std::rethrow_exception(failure_);
    return *bundle_;
}

}  // namespace engine::detail
