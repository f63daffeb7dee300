#include "tools/art/Studio.h"

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"

namespace art {

Studio::Studio(std::filesystem::path sources, const std::filesystem::path& fonts)
    : sources_(std::move(sources)), bold_(fonts / "FZZDHJW.font") {}

Raster Studio::Source(std::string_view name, int width, int height) const {
    const std::filesystem::path file = sources_ / (std::string(name) + ".svg");
    try {
        return Raster::FromSvg(engine::File::ReadAllText(file), width, height);
    } catch (const engine::Fault& fault) {
        throw engine::Fault(file.string() + ": " + fault.what());
    }
}

}  // namespace art
