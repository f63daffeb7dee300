#pragma once

#include <png.h>

#include <SDL_error.h>

namespace engine::detail {

/// libpng's error hook: the message becomes SDL's error and the call that failed returns by its long jump.
inline void PngFail(png_structp png, png_const_charp message) {
    SDL_SetError("%s", message);
    png_longjmp(png, 1);
}

/// libpng's warning hook: warnings (an unknown chunk, a questionable profile) change nothing drawn.
inline void PngIgnore(png_structp, png_const_charp) {}

}  // namespace engine::detail
