#include "core/GamePath.h"

#include "engine/platform/Paths.h"

const std::string& GamePath::rootPath() {
    // The package's assets are a folder on the desktop, not an entry inside an installed archive.
    static const std::string root = engine::Paths::DataPath().string();
    return root;
}
