#pragma once

#include <map>
#include <string>

#include "engine/assets/Sprite.h"

namespace art {

/// The sprites that are drawn sliced, each with the border that holds what must not stretch: its rounded
/// corners, outline, drop shadow and the ends of its highlight and tails.
const std::map<std::string, engine::SpriteBorder, std::less<>>& SpriteBorders();

/// The text of a sprite's "<Name>.meta" file, as the engine reads it beside the PNG.
std::string BorderFile(const engine::SpriteBorder& border);

}  // namespace art
