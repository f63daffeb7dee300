#pragma once

#include <SDL.h>

#include <optional>
#include <span>

namespace engine::detail {

/// The pixel rectangle (maybe empty) that triangles 0, 1, 2 and 2, 3, 0 over `quad` cover, when the
/// quad is an untextured axis-aligned rectangle of one colour; nothing otherwise. Filling that
/// rectangle sets the same pixels as drawing the triangles (blending may round the last bit
/// differently), far faster in a software renderer.
std::optional<SDL_Rect> PlainRect(std::span<const SDL_Vertex> quad, std::span<const int> indices);

}  // namespace engine::detail
