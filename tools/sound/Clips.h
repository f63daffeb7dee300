#pragma once

#include <string>
#include <vector>

#include "tools/sound/Synth.h"

namespace sound {

/// Every clip the game plays, by name, sorted.
std::vector<std::string> ClipNames();

/// The finished clip; throws `engine::Fault` for a name of no clip.
Buffer MakeClip(const std::string& name);

}  // namespace sound
