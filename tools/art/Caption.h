#pragma once

#include <optional>
#include <string_view>

#include "tools/art/Raster.h"
#include "tools/art/Studio.h"

namespace art {

/// Where a caption goes on its picture: centred on (x, y), no wider than `width`, at most `points` tall.
struct CaptionPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int points = 64;
};

/// Lays a caption in the bold face over `picture`: white on a ring of `ring`, shrunk until it fits the
/// place, after `glyph` when one is given (the glyph and the caption centred together).
void PutCaption(const Studio& studio, Raster& picture, std::string_view caption, Rgba ring, const CaptionPlace& place,
                const std::optional<Raster>& glyph = std::nullopt);

}  // namespace art
