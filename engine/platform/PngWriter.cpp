#include <png.h>
#include <zlib.h>

#include <SDL_error.h>

#include <cstdio>

#include "engine/platform/PngFile.h"
#include "engine/platform/detail/PngReport.h"

// The writer alone, without the rest of the engine, so that the bare start-up yardstick saves its frame alike.
namespace engine {

namespace {

/// libpng reports faults by a long jump, so this part holds no object with a destructor.
bool WriteRows(png_structp png, png_infop info, std::FILE* out, const SDL_Surface& frame, int level) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.w), static_cast<png_uint_32>(frame.h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    auto* row = static_cast<png_bytep>(frame.pixels);
    for (int y = 0; y < frame.h; ++y, row += frame.pitch) png_write_row(png, row);
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePng(const SDL_Surface& frame, const char* file, PngPacking packing) {
    if (!frame.format || frame.format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_SetError("a PNG is written from 32-bit RGBA pixels");
        return false;
    }
    std::FILE* out = std::fopen(file, "wb");
    if (!out) {
        SDL_SetError("cannot open '%s' for writing", file);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, detail::PngFail, detail::PngIgnore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info) {
        written = WriteRows(png, info, out, frame, packing == PngPacking::Quick ? Z_BEST_SPEED : Z_BEST_COMPRESSION);
    } else {
        SDL_SetError("libpng does not start");
    }
    png_destroy_write_struct(&png, &info);
    if (std::fclose(out) != 0 && written) {
        SDL_SetError("cannot finish writing '%s'", file);
        written = false;
    }
    if (!written) std::remove(file);
    return written;
}

}  // namespace engine
