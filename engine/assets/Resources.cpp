/*
 * Finds the file of a built-in asset by trying the extensions of its kind in order, and stores the
 * first that exists under the path without extension.
 */
#include "engine/assets/Resources.h"

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"

namespace engine {

void Resources::Read(detail::AssetKind kind, std::string_view path) {
    const std::filesystem::path base = Paths::Inside(Paths::DataPath() / "Resources", path);
    for (const std::string_view extension : detail::AssetTable::ExtensionsOf(kind)) {
        std::filesystem::path file = base;
        // Appended, not replaced, so a dot in the name survives: "a.b" becomes "a.b.png".
        file += extension;
        if (!File::Exists(file)) continue;
        // Add reads at once, so a bad file throws here and Load can dereference its second Find.
        assets_.Add(file, std::string(path));
        return;
    }
    throw MissingAssetFault("the resources have no " + std::string(detail::KindName(kind)) + " '" + std::string(path) +
                            "'");
}

}  // namespace engine
