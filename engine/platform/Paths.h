#pragma once

#include <filesystem>
#include <string_view>

#include "engine/runtime/ServiceRegistry.h"

namespace engine {

/// The folders of the running engine: the per-user data folder (written), the application's data
/// folder holding the assets, and the package's read-only data folder inside it.
class Paths : public EngineService<Paths> {
public:
    /// Both folders are resolved on first use from the engine's settings, the environment and the
    /// program's location.
    explicit Paths(ServiceRegistry& services);

    /// Per-user data folder, created on first use.
    static const std::filesystem::path& PersistentDataPath();
    /// The asset root: bundles under "Android/", built-in resources under "Resources/".
    static const std::filesystem::path& DataPath();
    /// The package's read-only data folder ("StreamingAssets" in the asset root).
    static std::filesystem::path StreamingAssetsPath();

    /// `root` / `relative`, for a relative path made of plain names joined by "/". Throws `Fault` for
    /// one that could lead out of `root`: absolute, empty, with a "." or ".." part, a backslash or a NUL.
    static std::filesystem::path Inside(const std::filesystem::path& root, std::string_view relative);

    /// `explicitDir`, else `$XDG_DATA_HOME/quintile`, else `~/.local/share/quintile`.
    static std::filesystem::path ResolveUserDataDir(const std::filesystem::path& explicitDir);
    /// `explicitRoot`, else `$QUINTILE_ASSETS`, else "assets" next to the program, else the installed
    /// share folder ("../share/quintile/assets" from the program), else `fallback` when given.
    static std::filesystem::path ResolveAssetRoot(const std::filesystem::path& explicitRoot,
                                                  const std::filesystem::path& fallback = {});

private:
    const EngineSettings& settings_;
    std::filesystem::path userDataDir_;
    std::filesystem::path assetRoot_;
};

}  // namespace engine
