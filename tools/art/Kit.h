#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/Raster.h"
#include "tools/art/Studio.h"

namespace art {

/// The highest tile level; tiles "Element_1" to "Element_<this>" exist.
inline constexpr int tileLevels = 19;

/// Every sprite the generator makes, sorted by name: the kit drawn by code and every "<Name>.svg" of the
/// sources folder (one sprite per file, at the document's size).
std::vector<std::string> SpriteNames(const std::filesystem::path& sources);

/// Draws one sprite of `SpriteNames`. Throws `engine::Fault` when a source is missing or does not render.
Raster DrawSprite(const Studio& studio, const std::string& name);

}  // namespace art
