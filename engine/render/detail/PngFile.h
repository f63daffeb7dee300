#pragma once

#include <SDL_surface.h>

namespace engine::detail {

/// Writes a 32-bit RGBA surface (`SDL_PIXELFORMAT_RGBA32`) as a PNG, for speed over size: rows unfiltered and
/// zlib's fastest level write a frame in about a fifth of the time of SDL_image's writer, in a file about a
/// sixth larger. False, with SDL's error set and no file left behind, when it cannot be written.
bool WritePng(const SDL_Surface& frame, const char* file);

}  // namespace engine::detail
