/*
 * Works out where the engine keeps user data and finds its assets. Each of the two base folders is
 * resolved on first request from the settings, then the environment, then built-in places, and is
 * stored in the current service instance, so later changes to the environment do not move it. The
 * streaming folder is derived from the asset root on each call. A separate helper joins a relative
 * path to a root part by part and refuses parts that could leave it.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <vector>

#include "engine/platform/File.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace engine {

namespace {

std::filesystem::path Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the next choice in the order applies.
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the link cannot be read the result is empty, and the asset search skips the places
    // relative to the program.
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

Paths::Paths(ServiceRegistry& services) : settings_(services.GetSettings()) {}

const std::filesystem::path& Paths::PersistentDataPath() {
    Paths& paths = Current();
    // An empty path means not resolved yet. The path is stored before the folder is created, so a
    // failure is logged on that first use and later calls return the same path without trying
    // again.
    if (paths.userDataDir_.empty()) {
        paths.userDataDir_ = ResolveUserDataDir(paths.settings_.dataDir);
        std::error_code error;
        std::filesystem::create_directories(paths.userDataDir_, error);
        if (error)
            Debug::LogError("cannot create the data folder '" + paths.userDataDir_.string() + "': " + error.message());
    }
    return paths.userDataDir_;
}

const std::filesystem::path& Paths::DataPath() {
    Paths& paths = Current();
    if (paths.assetRoot_.empty()) paths.assetRoot_ = ResolveAssetRoot(paths.settings_.assetRoot);
    return paths.assetRoot_;
}

std::filesystem::path Paths::StreamingAssetsPath() {
    return DataPath() / "StreamingAssets";
}

std::filesystem::path Paths::Inside(const std::filesystem::path& root, std::string_view relative) {
    std::filesystem::path path = root;
    std::string_view rest = relative;
    for (;;) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // The explicit length 2 keeps the NUL in the searched set; a plain literal would end
        // before it. An empty part covers a leading, trailing or doubled slash: "/a", "a/" and
        // "a//b" all throw.
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
            throw Fault("'" + std::string(relative) + "' is not a path inside '" + root.string() + "'");
        }
        path /= part;
        if (slash == std::string_view::npos) return path;
        rest.remove_prefix(slash + 1);
    }
}

std::filesystem::path Paths::ResolveUserDataDir(const std::filesystem::path& explicitDir) {
    if (!explicitDir.empty()) return explicitDir;
    if (auto xdg = Environment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "quintile";
    if (auto home = Environment("HOME"); !home.empty()) return home / ".local" / "share" / "quintile";
    // No home at all (a bare service account): the working folder is the only place left.
    return std::filesystem::current_path() / "quintile-data";
}

std::filesystem::path Paths::ResolveAssetRoot(const std::filesystem::path& explicitRoot,
                                              const std::filesystem::path& fallback) {
    if (!explicitRoot.empty()) return explicitRoot;
    // An explicit root or one from the environment is taken without checking that it exists; just
    // the candidates below are tested.
    if (auto fromEnvironment = Environment("QUINTILE_ASSETS"); !fromEnvironment.empty()) return fromEnvironment;
    std::vector<std::filesystem::path> candidates;
    if (const auto program = ProgramFolder(); !program.empty()) {
        candidates.push_back(program / "assets");
        candidates.push_back((program / ".." / "share" / "quintile" / "assets").lexically_normal());
    }
    if (!fallback.empty()) candidates.push_back(fallback);
    for (const auto& candidate : candidates) {
        if (File::DirectoryExists(candidate)) return candidate;
    }
    // With no folder found, the first candidate is still returned, so callers get a non-empty path
    // and the missing assets show up when they are opened.
    const std::filesystem::path chosen = candidates.empty() ? std::filesystem::path("assets") : candidates.front();
    Debug::LogWarning("no asset folder found; using '" + chosen.string() + "'");
    return chosen;
}

}  // namespace engine
