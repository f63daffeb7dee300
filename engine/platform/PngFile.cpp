#include "engine/platform/PngFile.h"

#include <png.h>

#include <SDL_error.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/platform/File.h"
#include "engine/platform/detail/PlainPng.h"
#include "engine/platform/detail/PngHeader.h"
#include "engine/platform/detail/PngReport.h"
#include "engine/runtime/Fault.h"

namespace engine {

namespace {

/// A whole file in memory, read by libpng in its own portions.
struct Source {
    const std::string& bytes;
    std::size_t next = 0;
};

void ReadFromSource(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (source.bytes.size() - source.next < length) png_error(png, "the file is cut short");
    std::memcpy(into, source.bytes.data() + source.next, length);
    source.next += length;
}

/// Reads the header and asks for 8-bit RGBA (or BGRA) whatever the file holds; the number of interlacing
/// passes, or 0 with SDL's error set. libpng reports faults by a long jump, so this part holds no object
/// with a destructor.
int ReadHeader(png_structp png, png_infop info, Source& source, PngOrder order) {
    if (setjmp(png_jmpbuf(png))) return 0;
    png_set_read_fn(png, &source, ReadFromSource);
    // The chunks' own checksums still guard every byte; zlib's sum over the pixels adds a tenth to a decode.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    if (order == PngOrder::bgra) png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

/// The same for the pixels, row by row into the surface.
bool ReadPixels(png_structp png, int passes, SDL_Surface& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    auto* const top = static_cast<png_bytep>(image.pixels);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.h; ++y) png_read_row(png, top + y * image.pitch, nullptr);
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::pair<int, int> ReadPngSize(const std::filesystem::path& file) {
    // Every sprite a scene names is sized this way while the scene builds: one small read, no stream.
    std::array<unsigned char, 24> bytes{};
    if (File::ReadStart(file, bytes) != bytes.size() ||
        std::string_view(reinterpret_cast<const char*>(bytes.data()), 16) != detail::pngSignatureAndHeader) {
        throw Fault("'" + file.string() + "' is not a PNG image");
    }
    const std::uint32_t width = detail::ReadBigEndian(&bytes[16]);
    const std::uint32_t height = detail::ReadBigEndian(&bytes[20]);
    const std::uint32_t largest = detail::largestPngSide;
    if (width == 0 || height == 0 || width > largest || height > largest) {
        throw Fault("PNG image '" + file.string() + "' has a broken size");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

SDL_Surface* ReadPng(const std::filesystem::path& file, PngOrder order, std::optional<SDL_Point> size) {
    const std::string bytes = File::ReadAllText(file);
    const Uint32 format = order == PngOrder::bgra ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    if (SDL_Surface* plain = detail::ReadPlainPng(bytes, format, size)) return plain;
    Source source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, detail::PngFail, detail::PngIgnore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    SDL_Surface* image = nullptr;
    const int passes = info ? ReadHeader(png, info, source, order) : 0;
    if (!info) SDL_SetError("libpng does not start");
    if (passes > 0) {
        image = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png_get_image_width(png, info)),
                                               static_cast<int>(png_get_image_height(png, info)), 32, format);
        if (image && !ReadPixels(png, passes, *image)) {
            SDL_FreeSurface(image);
            image = nullptr;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!image) throw Fault("cannot decode image '" + file.string() + "': " + SDL_GetError());
    return image;
}

}  // namespace engine
