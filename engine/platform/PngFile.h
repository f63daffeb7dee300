#pragma once

#include <SDL_surface.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace engine {

/// How hard zlib works on a PNG. Both leave rows unfiltered: with this game's shading and grain a filter
/// gains nothing, and unfiltered rows decode in about a third of the time.
enum class PngPacking {
    /// zlib's fastest level, for frames: their rows are deflated in bands on threads side by side.
    Quick,
    /// zlib's best level, for the sprites the game ships: smaller than SDL_image writes them.
    Small,
};

/// Writes a 32-bit RGBA surface (`SDL_PIXELFORMAT_RGBA32`) as an RGBA PNG, or a frame read from a renderer
/// in its own order (`SDL_PIXELFORMAT_RGB888`, opaque) as an RGB PNG. False, with SDL's error set and no file
/// left behind, when it cannot be written.
bool WritePng(const SDL_Surface& frame, const char* file, PngPacking packing);

/// The width and height a PNG file's header gives (its signature, then the image header chunk first),
/// without decoding. Throws `Fault` for a file that is not a PNG or claims a size beyond any texture.
std::pair<int, int> ReadPngSize(const std::filesystem::path& file);

/// The byte order of decoded pixels: RGBA as the file stores them, or BGRA (`SDL_PIXELFORMAT_ARGB8888`),
/// the order SDL's renderers draw from without converting each pixel.
enum class PngOrder { rgba, bgra };

/// Decodes a PNG of any colour type, depth and interlacing into a new 32-bit surface (`SDL_PIXELFORMAT_RGBA32`
/// or `SDL_PIXELFORMAT_ARGB8888`) that the caller frees. Given a `size` no larger either way, the game's own
/// kind of file (8-bit RGB or RGBA, not interlaced) comes back scaled to it, linearly filtered; any other
/// comes back whole. Throws `Fault` naming the file and the reason when it is missing, cut or not a PNG.
SDL_Surface* ReadPng(const std::filesystem::path& file, PngOrder order = PngOrder::rgba,
                     std::optional<SDL_Point> size = std::nullopt);

}  // namespace engine
