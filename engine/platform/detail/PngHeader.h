#pragma once

#include <cstdint>
#include <string_view>

namespace engine::detail {

/// What every PNG starts with: its signature, then the image header chunk's length and type.
inline constexpr std::string_view pngSignatureAndHeader{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
/// Beyond any sprite a texture can hold; a header claiming more is broken.
inline constexpr std::uint32_t largestPngSide = 16384;

/// A PNG's numbers are stored most significant byte first.
inline std::uint32_t ReadBigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

}  // namespace engine::detail
