/*
 * Turns a plain PNG held in memory into a 32-bit SDL surface in one pass, giving up with null at
 * the first thing it does not handle. ReadPlainPng checks the header, ImageData gathers the
 * compressed bytes, libdeflate inflates them into one buffer, and Unfilter restores each row in
 * place from the top down. A PixelWriter chosen once for the image then reads that buffer through
 * Samples and fills the surface, either pixel for pixel or blended down to a smaller size. The
 * buffer keeps each row's leading filter byte throughout, so row distances count one byte more
 * than the samples.
 */
#include "engine/platform/detail/PlainPng.h"
#include "engine/platform/detail/PngHeader.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace engine::detail {

namespace {

// Lets a unique_ptr own the decompressor, so that every return after its allocation frees it.
struct DecompressorRelease {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

/// The compressed image: its chunks' data joined, each chunk's checksum checked; empty when a chunk is cut
/// or damaged, or the file holds a chunk that changes the pixels (a transparent colour).
std::vector<unsigned char> ImageData(const unsigned char* bytes, std::size_t size) {
    std::vector<unsigned char> joined;
    // Starts behind the 8-byte signature. A chunk takes at least 12 bytes: length, type and
    // checksum, 4 each. The subtraction cannot wrap, because the caller passes at least 33 bytes
    // and a chunk reaching past the end stops the loop before `at` moves.
    for (std::size_t at = 8; size - at >= 12;) {
        const std::size_t length = ReadBigEndian(bytes + at);
        const unsigned char* type = bytes + at + 4;
        // Compared by subtraction, so a huge claimed length cannot overflow a sum. From here on
        // the chunk's data and checksum are known to lie inside the file.
        if (length > size - at - 12) break;
        const std::uint32_t sum = ReadBigEndian(type + 4 + length);
        const bool image = std::memcmp(type, "IDAT", 4) == 0;
        // The checksum covers the type and the data but not the length, hence length + 4 bytes
        // from `type`. Chunks other than these two are stepped over without summing them.
        if ((image || std::memcmp(type, "IHDR", 4) == 0) && libdeflate_crc32(0, type, length + 4) != sum) break;
        if (std::memcmp(type, "tRNS", 4) == 0) break;
        if (image) joined.insert(joined.end(), type + 4, type + 4 + length);
        // Reaching the end chunk is the only way to return data; a file that stops earlier gives
        // the empty result, even if all its image chunks were good.
        if (std::memcmp(type, "IEND", 4) == 0) return joined;
        at += length + 12;
    }
    return {};
}

// Picks the neighbour nearest to left + up - upLeft. With left 10, up 20 and upLeft 12 the guess
// is 18, the distances are 8, 2 and 6, and up wins. Ties go to left, then up; another order would
// decode different pixels.
int Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

/// Undoes a row's filter in place against the row above (null for the first); false for an unknown filter.
bool Unfilter(unsigned filter, unsigned char* row, const unsigned char* above, std::size_t length, std::size_t step) {
    // Filters work on bytes, `step` apart from the same channel of the pixel to the left, and sums
    // wrap at 256: 200 + 100 gives 44. The loops run forward because row[i - step] must already be
    // restored when it is read.
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (std::size_t i = step; i < length; ++i) row[i] = static_cast<unsigned char>(row[i] + row[i - step]);
            return true;
        case 2:
            // Without a row above, its bytes count as zero and the row is already right.
            if (above) {
                for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<unsigned char>(row[i] + above[i]);
            }
            return true;
        case 3:
            for (std::size_t i = 0; i < length; ++i) {
                const int left = i >= step ? row[i - step] : 0;
                const int up = above ? above[i] : 0;
                // Summed as int, so the ninth bit survives the halving: 200 and 101 give 150.
                row[i] = static_cast<unsigned char>(row[i] + ((left + up) >> 1));
            }
            return true;
        case 4:
            for (std::size_t i = 0; i < length; ++i) {
                const int left = i >= step ? row[i - step] : 0;
                const int up = above ? above[i] : 0;
                const int upLeft = above && i >= step ? above[i - step] : 0;
                row[i] = static_cast<unsigned char>(row[i] + Paeth(left, up, upLeft));
            }
            return true;
        default:
            return false;
    }
}

/// A pixel's bytes in memory: R G B A, or B G R A (a little-endian ARGB8888).
template <bool blueFirst>
Uint32 Pack(Uint32 red, Uint32 green, Uint32 blue, Uint32 alpha) {
    const Uint32 first = blueFirst ? blue : red;
    const Uint32 third = blueFirst ? red : blue;
    // The value is built with the first byte lowest; the swap keeps that order in memory on a
    // big-endian machine too.
    return SDL_SwapLE32(first | green << 8 | third << 16 | alpha << 24);
}

/// The unfiltered samples of the whole image.
struct Samples {
    // Points past the first row's filter byte; as the pitch includes that byte, every Row lands on
    // samples.
    const unsigned char* first;
    std::size_t pitch;
    std::uint32_t width;
    std::uint32_t height;

    const unsigned char* Row(std::uint32_t y) const { return first + y * pitch; }
};

Uint32* PixelRow(SDL_Surface& out, std::uint32_t y) {
    // The pitch counts bytes and may exceed the width times 4, so the step is taken before the
    // cast to pixels.
    return reinterpret_cast<Uint32*>(static_cast<unsigned char*>(out.pixels) + y * static_cast<std::size_t>(out.pitch));
}

template <std::size_t step, bool blueFirst>
void PutWhole(const Samples& image, SDL_Surface& out) {
    for (std::uint32_t y = 0; y < image.height; ++y) {
        const unsigned char* samples = image.Row(y);
        Uint32* pixels = PixelRow(out, y);
        for (std::uint32_t x = 0; x < image.width; ++x, samples += step) {
            pixels[x] = Pack<blueFirst>(samples[0], samples[1], samples[2], step == 4 ? samples[3] : 0xFFu);
        }
    }
}

/// The two source samples a target pixel lies between, and the far one's weight out of 256: the target
/// pixel's centre mapped into the source, as a texture's linear filter samples it.
struct Tap {
    std::uint32_t near;
    std::uint32_t far;
    std::uint32_t weight;
};

Tap TapFor(std::uint32_t target, std::uint32_t targets, std::uint32_t sources) {
    // Positions are in 256ths of a source sample, and the 128 taken off is the half sample to its
    // centre. Shrinking 3 to 2, target 0 gives 192 - 128 = 64: samples 0 and 1, weight 64. Target
    // 1 gives 576 - 128 = 448: samples 1 and 2, weight 192. At the largest sides the product needs
    // more than 32 bits.
    const std::int64_t centre = (2 * std::int64_t{target} + 1) * sources * 256 / (2 * std::int64_t{targets}) - 128;
    const auto at = static_cast<std::uint32_t>(std::max<std::int64_t>(centre, 0));
    const std::uint32_t near = std::min(at >> 8, sources - 1);
    // At the last sample both taps are that sample with weight 0, so nothing past the edge is
    // read.
    return {near, std::min(near + 1, sources - 1), at >> 8 < sources - 1 ? (at & 255u) : 0u};
}

template <std::size_t step, bool blueFirst>
void PutScaled(const Samples& image, SDL_Surface& out) {
    const auto width = static_cast<std::uint32_t>(out.w);
    std::vector<Tap> columns(width);
    for (std::uint32_t x = 0; x < width; ++x) columns[x] = TapFor(x, width, image.width);
    // Each target row blends its two source rows first, a pass the compiler vectorises, then samples across.
    std::vector<std::uint16_t> blended(image.width * step);
    for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(out.h); ++y) {
        const Tap row = TapFor(y, static_cast<std::uint32_t>(out.h), image.height);
        const unsigned char* top = image.Row(row.near);
        const unsigned char* bottom = image.Row(row.far);
        for (std::size_t i = 0; i < blended.size(); ++i) {
            // Keeps the 8 fraction bits for the second blend; the largest value, 255 * 256 =
            // 65280, still fits 16 bits.
            blended[i] = static_cast<std::uint16_t>(top[i] * (256 - row.weight) + bottom[i] * row.weight);
        }
        Uint32* pixels = PixelRow(out, y);
        for (std::uint32_t x = 0; x < width; ++x) {
            const Tap column = columns[x];
            const std::uint16_t* left = blended.data() + column.near * step;
            const std::uint16_t* right = blended.data() + column.far * step;
            const auto channel = [&](std::size_t c) {
                // Both weights together scale by 65536, which the shift removes after adding half
                // for rounding. Full 255 comes out as 255, so no channel spills into its neighbour
                // in Pack.
                return (left[c] * (256 - column.weight) + right[c] * column.weight + 32768) >> 16;
            };
            pixels[x] = Pack<blueFirst>(channel(0), channel(1), channel(2), step == 4 ? channel(3) : 0xFFu);
        }
    }
}

using PixelWriter = void (*)(const Samples&, SDL_Surface&);

// Channel count and byte order become template arguments here, so the pixel loops need not decide
// them at run time.
template <std::size_t step>
PixelWriter WriterFor(bool scaled, bool blueFirst) {
    if (scaled) return blueFirst ? PutScaled<step, true> : PutScaled<step, false>;
    return blueFirst ? PutWhole<step, true> : PutWhole<step, false>;
}

}  // namespace

SDL_Surface* ReadPlainPng(std::string_view file, Uint32 format, std::optional<SDL_Point> size) {
    constexpr std::uint32_t largest = largestPngSide;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    // 33 bytes are the signature and the whole header chunk (8 + 4 + 4 + 13 + 4), so the fixed
    // offsets read below exist.
    if (file.size() < 33 || file.substr(0, pngSignatureAndHeader.size()) != pngSignatureAndHeader) return nullptr;
    const std::uint32_t width = ReadBigEndian(bytes + 16);
    const std::uint32_t height = ReadBigEndian(bytes + 20);
    const unsigned depth = bytes[24];
    const unsigned colour = bytes[25];
    // Compression method, filter method and interlacing, in that order.
    const bool plain = bytes[26] == 0 && bytes[27] == 0 && bytes[28] == 0;
    if (width == 0 || height == 0 || width > largest || height > largest || depth != 8 || !plain) return nullptr;
    // 2 is RGB and 6 is RGBA; greys and palettes are left to the caller's other reader.
    if (colour != 2 && colour != 6) return nullptr;
    const std::vector<unsigned char> packed = ImageData(bytes, file.size());
    if (packed.empty()) return nullptr;

    const std::size_t step = colour == 6 ? 4 : 3;
    const std::size_t rowLength = width * step;
    // One filter byte precedes each row: 100 by 50 in RGBA makes 50 * 401 = 20050 bytes.
    const std::size_t rawSize = height * (rowLength + 1);
    // Deflate packs at most 1032 bytes into one: a header claiming more than its data can hold is broken,
    // and is not worth its room.
    constexpr std::size_t mostInflation = 1032;
    if (rawSize / mostInflation > packed.size()) return nullptr;
    // Left unfilled, since inflating overwrites all of it; when there is no room this gives null
    // instead of throwing.
    const std::unique_ptr<unsigned char[]> raw(new (std::nothrow) unsigned char[rawSize]);
    if (!raw) return nullptr;
    const std::unique_ptr<libdeflate_decompressor, DecompressorRelease> inflater(libdeflate_alloc_decompressor());
    // With no place given for the actual size, libdeflate succeeds only if the output fills
    // rawSize exactly, so no row is left unwritten.
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), raw.get(), rawSize,
                                                nullptr) != LIBDEFLATE_SUCCESS) {
        return nullptr;
    }
    const unsigned char* above = nullptr;
    for (std::size_t y = 0; y < height; ++y) {
        unsigned char* row = raw.get() + y * (rowLength + 1);
        // `above` must be the restored row, not the filtered one, which is why rows go strictly
        // top to bottom.
        if (!Unfilter(row[0], row + 1, above, rowLength, step)) return nullptr;
        above = row + 1;
    }

    const auto whole = SDL_Point{static_cast<int>(width), static_cast<int>(height)};
    // A size larger in either direction is ignored altogether: 100 by 120 asked of a 200 by 100
    // image gives the whole image.
    const bool fits = size && size->x > 0 && size->y > 0 && size->x <= whole.x && size->y <= whole.y;
    const bool scaled = fits && (size->x != whole.x || size->y != whole.y);
    const SDL_Point made = scaled ? *size : whole;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, made.x, made.y, 32, format);
    if (!image) return nullptr;
    const bool blueFirst = format == SDL_PIXELFORMAT_ARGB8888;
    const PixelWriter write = step == 4 ? WriterFor<4>(scaled, blueFirst) : WriterFor<3>(scaled, blueFirst);
    write(Samples{raw.get() + 1, rowLength + 1, width, height}, *image);
    // The caller owns the surface and frees it with SDL_FreeSurface.
    return image;
}

}  // namespace engine::detail
