#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/art/Lettering.h"
#include "tools/art/Raster.h"

namespace art {

/// What the sprite recipes draw with: the SVG sources and the game's bold font.
class Studio {
public:
    /// `sources`: the folder of "<Name>.svg" files (parts that are not sprites lie in its "parts" folder);
    /// `fonts`: the built-in resources' "Font" folder. Throws `engine::Fault` when the font is not there.
    Studio(std::filesystem::path sources, const std::filesystem::path& fonts);

    /// The source "<name>.svg" (a path under the sources folder, such as "parts/Glyph_Gear"), at its own
    /// size or scaled to width × height. Throws `engine::Fault` when it is missing or does not render.
    Raster Source(std::string_view name, int width = 0, int height = 0) const;
    /// The source drawn to fill width × height, stretched along the axis that is longer than the document's
    /// proportion, as a template stretches a simple image. Throws like `Source`.
    Raster Stretched(std::string_view name, int width, int height) const;
    const Lettering& Bold() const { return bold_; }

private:
    std::filesystem::path sources_;
    Lettering bold_;
};

}  // namespace art
