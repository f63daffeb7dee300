#pragma once

#include <SDL_surface.h>

#include <optional>
#include <string_view>

namespace engine::detail {

/// Reads the PNGs the game ships (8-bit RGB or RGBA, not interlaced) in one inflate of the whole image:
/// libdeflate's whole-buffer inflate takes about a quarter of the time of zlib's, which libpng streams
/// through, and a scene's background is the longest part of its first frame. A new 32-bit surface in
/// `format` (`SDL_PIXELFORMAT_RGBA32` or `SDL_PIXELFORMAT_ARGB8888`), at `size` when that is smaller and no
/// larger either way (filtered linearly from the inflated samples, so the whole image is never made), or
/// null for a file of another kind or one that does not read whole (libpng then reads it, and names its
/// fault).
SDL_Surface* ReadPlainPng(std::string_view bytes, Uint32 format, std::optional<SDL_Point> size);

}  // namespace engine::detail
