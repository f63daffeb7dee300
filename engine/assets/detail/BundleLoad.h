#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
}

namespace engine::detail {

/// One bundle being read, step by step: the first step lists the folder, every step reads one asset.
class BundleLoad {
public:
    BundleLoad(std::string name, std::filesystem::path folder);
    ~BundleLoad();

    const std::string& Name() const { return name_; }
    /// Does the next piece of work; returns whether the load has ended (loaded or failed).
    bool Step();
    void Finish();
    bool IsDone() const { return done_; }
    bool Failed() const { return failure_ != nullptr; }
    float Progress() const;
    /// Throws the failure of a failed load.
    AssetBundle& Bundle() const;

private:
    void List();

    std::string name_;
    std::filesystem::path folder_;
    std::unique_ptr<AssetBundle> bundle_;
    std::vector<std::filesystem::path> files_;
    std::size_t next_ = 0;
    bool listed_ = false;
    bool done_ = false;
    std::exception_ptr failure_;
};

}  // namespace engine::detail
