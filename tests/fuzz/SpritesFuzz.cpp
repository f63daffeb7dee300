// Any bytes as a shipped sprite's file, each chunk's checksum made to match so that mutations reach the
// image data: it reads whole and at half its size in both orders, or is left to libpng.
#include <SDL_surface.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/detail/PlainPng.h"
#include "engine/platform/detail/PngHeader.h"

namespace {

void FixChecksums(std::string& bytes) {
    for (std::size_t at = 8; bytes.size() >= at + 12;) {
        const std::size_t length =
            engine::detail::ReadBigEndian(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
        if (length > bytes.size() - at - 12) return;
        const auto* type = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        const uLong sum = crc32(0, type, static_cast<uInt>(length + 4));
        for (std::size_t i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
        at += length + 12;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    FixChecksums(bytes);
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        SDL_Surface* whole = engine::detail::ReadPlainPng(bytes, format, std::nullopt);
        if (!whole) continue;
        const SDL_Point half{std::max(1, whole->w / 2), std::max(1, whole->h / 2)};
        SDL_FreeSurface(whole);
        SDL_FreeSurface(engine::detail::ReadPlainPng(bytes, format, half));
    }
    return 0;
}
